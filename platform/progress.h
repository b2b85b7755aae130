#pragma once
// How far a long loop has come, for the window to show: items done of the total. The loop stops
// when the callable returns false (the user cancelled).
#include <cstddef>
#include <functional>

using Progress = std::function<bool(std::size_t done, std::size_t total)>;

// Done, from work that cannot tell how far it has come (another program running): the total is
// what it works on.
constexpr std::size_t kDoneUnknown = static_cast<std::size_t>(-1);
