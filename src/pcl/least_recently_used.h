// The choice of a victim, shared by the download caches.
#pragma once

#include "pcl/obj_ptr_array.h"

namespace pcl5e {

// Of the entries that may go, the one with the oldest stamp; null when none may.
template <class Entry, class Predicate>
Entry* LeastRecentlyUsed(const CObjPtrArray<Entry>& entries, Predicate mayGo) {
    Entry* oldest = nullptr;
    for (const auto& entry : entries) {
        if (mayGo(*entry) && (!oldest || entry->m_nStamp < oldest->m_nStamp)) oldest = entry.get();
    }
    return oldest;
}

}  // namespace pcl5e
