// An ordered array that owns its elements. An element stays at its address for as long as it is in the array.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/types.h"

namespace pcl5e {

template <class Element>
class CObjPtrArray {
public:
    // Every user adds one element at the end, so that is the only place an element is inserted.
    template <class... Arguments>
    Element& InsertAt(Arguments&&... arguments) {
        return *m_Slots.emplace_back(std::make_unique<Element>(std::forward<Arguments>(arguments)...));
    }

    // Destroys the element and closes the gap.
    void Remove(const Element* element) {
        std::erase_if(m_Slots, [element](const auto& slot) { return slot.get() == element; });
    }
    void RemoveAll() { m_Slots.clear(); }

    size_t size() const { return m_Slots.size(); }
    auto begin() const { return m_Slots.begin(); }
    auto end() const { return m_Slots.end(); }

private:
    std::vector<std::unique_ptr<Element>> m_Slots;
};

}  // namespace pcl5e
