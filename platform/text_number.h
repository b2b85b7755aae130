#pragma once
// Numbers read from text the way the program reads every number a user or a file gives it.
#include <cstdint>
#include <string_view>

// `cp936Text` read as a decimal integer: full-width digits, signs and the ideographic space of
// code page 936 count as their ASCII forms; leading blanks, an optional sign and the digits up to
// the first other character give the number, modulo 2^32; a text without digits gives 0.
std::int32_t readTextNumber(std::string_view cp936Text);
