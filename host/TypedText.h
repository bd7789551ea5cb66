#pragma once
// The characters of a text typed into the host window (UTF-8), as the kit takes them: UTF-16
// characters of the basic plane; characters above U+FFFF are dropped.

#include <string>
#include <string_view>

std::u16string TypedCharacters(std::string_view utf8);
