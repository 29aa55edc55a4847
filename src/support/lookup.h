// Tables that map one code to another, a row for each.
#pragma once

#include <optional>

#include "platform/types.h"

namespace pcl5e {

template <class Key, class Value>
struct Entry {
    Key key;
    Value value;
};

template <class Key, class Value, size_t size>
constexpr std::optional<Value> Lookup(const Entry<Key, Value> (&table)[size], Key key) {
    for (const Entry<Key, Value>& entry : table) {
        if (entry.key == key) return entry.value;
    }
    return std::nullopt;
}

}  // namespace pcl5e
