#pragma once

#include <type_traits>

// Forms and descriptor tables address record fields by offset, and records are copied and
// cleared as bytes, so every record must keep a plain layout.
template <class T>
inline constexpr bool IsPlainRecord = std::is_standard_layout_v<T>&& std::is_trivially_copyable_v<T>;

#define KORVEX_PLAIN_RECORD(T) static_assert(IsPlainRecord<T>, #T " must stay a plain record")
