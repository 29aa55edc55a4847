// What the objects that the module hands to the host have in common.
//
// Their interfaces are classes of pure virtual operations that the host calls by position, so none has a virtual
// destructor (our compiler would give it two positions) and none overloads an operation.
#pragma once

#include "host/host_object.h"

namespace pcl5e {

// The body of position 0: destroys the object, frees it when the host asks, and answers its address.
template <class Object>
void* DestroyForHost(Object* object, u32 flags) {
    static_assert(std::is_final_v<Object> || std::has_virtual_destructor_v<Object>, "the whole object has to go");
    void* const address = object;
    if (flags & kFreeObject) {
        delete object;
    } else {
        object->~Object();
    }
    return address;
}

}  // namespace pcl5e
