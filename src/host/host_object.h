// How the module calls the driver core: by position in an object's table of operations.
//
// The core is built with another compiler, so its interfaces are not left to ours to lay out. Each operation is a
// one-line member that names its position, and a position that the module never calls needs no line at all.
#pragma once

#include <memory>
#include <type_traits>

#include "platform/types.h"

namespace pcl5e {

// The host's truth value: any byte but 0 is true, which a C++ bool may not hold.
using HostBool = u8;

// An argument that the host wants as 0. As wide as a register, so that it is 0 whatever type the host reads it as.
constexpr uptr kZeroArgument = 0;

// The flag of position 0, the deleting destructor, that frees the object.
constexpr u32 kFreeObject = 1;

class HostObject {
public:
    using Operation = void (*)();

    explicit HostObject(const Operation* table) : m_pTable(table) {}
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;

protected:
    ~HostObject() = default;

    template <size_t position, class Result = void, class... Arguments>
    Result At(Arguments... arguments) {
        static_assert((std::is_trivially_copyable_v<Arguments> && ...), "only plain values cross the boundary");
        if constexpr (std::is_same_v<Result, bool>) {
            return At<position, HostBool>(arguments...) != 0;
        } else {
            return reinterpret_cast<Result (*)(HostObject*, Arguments...)>(m_pTable[position])(this, arguments...);
        }
    }

private:
    const Operation* m_pTable;
};

// Holds an object that the module asked the host to create, and so has to destroy.
struct DestroyHostObject {
    template <class Interface>
    void operator()(Interface* object) const {
        object->Destroy(kFreeObject);
    }
};
template <class Interface>
using HostOwned = std::unique_ptr<Interface, DestroyHostObject>;

}  // namespace pcl5e

// Pins a field of a host record to the byte at which the host keeps it.
#define HOST_OFFSET(Record, field, offset) static_assert(offsetof(Record, field) == (offset))
