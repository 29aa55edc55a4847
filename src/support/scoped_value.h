// Changes a field for the length of a scope, so that the host gets its record back as it was on every way out.
#pragma once

#include <type_traits>
#include <utility>

namespace pcl5e {

template <class T>
class ScopedValue {
public:
    ScopedValue(T& field, std::type_identity_t<T> value) : m_field(field), m_saved(std::exchange(field, value)) {}
    ~ScopedValue() { m_field = m_saved; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& m_field;
    T m_saved;
};

}  // namespace pcl5e
