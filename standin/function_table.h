// Builds the table of operations through which the module calls an object of the stand-in host.
//
//     static const FunctionTable table{
//         Bind<&Device::Append>(1),
//         Bind(66, [](Device& self) { return self.copyCount; }),
//     };
//
// A bound member or lambda takes what really crosses the boundary, constant arguments included; UBSan checks that it
// does.
#pragma once

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "host/host_object.h"
#include "support/scoped_value.h"

namespace pcl5e::standin {

// For what would be a crash in the driver core.
[[noreturn]] inline void Fail(const char* reason) {
    std::fprintf(stderr, "%s\n", reason);
    std::abort();
}

// Whose code is running, for those who meter the module's heap apart from the host's.
enum class Side { Host, Module };
inline Side g_running = Side::Host;

struct BoundOperation {
    size_t position;
    HostObject::Operation operation;
};

template <auto member, class Object, class Result, class... Arguments>
struct Thunk {
    using Answer = std::conditional_t<std::is_same_v<Result, bool>, HostBool, Result>;
    static Answer Call(HostObject* self, Arguments... arguments) {
        const ScopedValue side(g_running, Side::Host);
        return (static_cast<Object*>(self)->*member)(arguments...);
    }
};
template <auto member, class Object, class Result, class... Arguments>
Thunk<member, Object, Result, Arguments...> ThunkOf(Result (Object::*)(Arguments...));
template <auto member, class Object, class Result, class... Arguments>
Thunk<member, Object, Result, Arguments...> ThunkOf(Result (Object::*)(Arguments...) const);

template <auto member>
BoundOperation Bind(size_t position) {
    return {position, reinterpret_cast<HostObject::Operation>(&decltype(ThunkOf<member>(member))::Call)};
}

template <class Lambda, class Object, class Result, class... Arguments>
HostObject::Operation OperationOf(Result (Lambda::*)(Object&, Arguments...) const) {
    using Answer = std::conditional_t<std::is_same_v<Result, bool>, HostBool, Result>;
    struct Thunk {
        static Answer Call(HostObject* self, Arguments... arguments) {
            const ScopedValue side(g_running, Side::Host);
            return Lambda{}(*static_cast<Object*>(self), arguments...);
        }
    };
    return reinterpret_cast<HostObject::Operation>(&Thunk::Call);
}

template <class Lambda>
BoundOperation Bind(size_t position, Lambda /*withoutCaptures*/) {
    return {position, OperationOf(&Lambda::operator())};
}

class FunctionTable {
public:
    FunctionTable(std::initializer_list<BoundOperation> bindings) {
        m_operations.fill([] { Fail("The module called a position that the stand-in host does not have."); });
        for (const BoundOperation& binding : bindings) m_operations.at(binding.position) = binding.operation;
    }

    const HostObject::Operation* Operations() const { return m_operations.data(); }

private:
    std::array<HostObject::Operation, 264> m_operations{};
};

}  // namespace pcl5e::standin
