#pragma once
// The operands of db, dw, dd, df, dq and dt: numbers and expressions, strings, "?" and
// "count dup (items)".
#include "diagnostics.h"
#include "x86/expression.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace masm {

// A section beyond this size (16 MiB) is surely a mistyped org or dup count, not code.
inline constexpr std::int64_t kMaxSectionSize = 1 << 24;

// The size of one item of a data directive ("db" 1 ... "dt" 10, in any case), nullopt for other
// words.
std::optional<unsigned> dataItemSize(std::string_view word);

// What the items are written to, and how their expressions are read.
struct DataSink {
    std::function<std::uint32_t()> address;                          // where the next byte goes
    std::function<void(std::span<const std::uint8_t>)> emit;
    std::function<void()> relocate;                                   // the next 4 bytes hold a label
    std::function<x86::ExpressionResult(std::string_view)> evaluate;
    std::function<void(ErrorCode, std::string)> error;
};

void emitDataItems(unsigned size, std::string_view operands, const DataSink& sink);

} // namespace masm
