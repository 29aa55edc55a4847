// Lists of codes, and tables that map one code to another, a row for each.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <type_traits>

#include "platform/types.h"

namespace pcl5e {

template <class Code>
constexpr bool IsOneOf(Code code, std::initializer_list<std::type_identity_t<Code>> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

template <class Code, size_t size>
constexpr bool IsListed(Code code, const Code (&list)[size]) {
    return std::find(list, list + size, code) != list + size;
}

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
