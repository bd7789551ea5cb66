#pragma once
// Typed access to a bound variable. Rows reach their variables through byte offsets into
// records, so a variable may sit at any alignment; copying its bytes is the only access that is
// defined for every record layout.

#include <cstring>
#include <type_traits>

template <class T>
T ReadBound(const void* address) {
    static_assert(std::is_trivially_copyable_v<T>);
    T value{};
    if (address != nullptr) std::memcpy(&value, address, sizeof value);
    return value;
}

template <class T>
void WriteBound(void* address, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (address != nullptr) std::memcpy(address, &value, sizeof value);
}

// One element of an array variable, such as a character of a bound text.
template <class T>
T ReadBoundAt(const void* address, std::size_t index) {
    return ReadBound<T>(static_cast<const unsigned char*>(address) + index * sizeof(T));
}

template <class T>
void WriteBoundAt(void* address, std::size_t index, const T& value) {
    WriteBound<T>(static_cast<unsigned char*>(address) + index * sizeof(T), value);
}
