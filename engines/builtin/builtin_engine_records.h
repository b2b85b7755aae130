#pragma once
// What the built-in engine and its callers agree on: the record Disasm fills, the buffers
// Assemble writes and the constant arguments of both calls. The engine, a PE32 image, and the
// program, which calls it in its sandbox, lay the records out alike from this one header, so the
// program reads and writes their fields at these structs' offsets.
#include <cstddef>
#include <cstdint>

// What Disasm fills in: the instruction's address and its text; the caller's bytes stay in the
// other fields.
struct BuiltinDisasmRecord {
    std::uint32_t address;
    char dump[256];
    char text[256];  // the instruction's text, zero-terminated: all the callers read
    char comment[256];
    std::uint32_t extra[17];
};
static_assert(offsetof(BuiltinDisasmRecord, address) == 0);
static_assert(offsetof(BuiltinDisasmRecord, text) == 260);
static_assert(sizeof(BuiltinDisasmRecord) == 840);

// What the callers ask Disasm for: the instruction's text.
inline constexpr std::uint32_t kBuiltinDisasmTextMode = 4;

// Assemble's output: the statement's code at the start, at most its first 256 bytes.
struct BuiltinAssembleOutput {
    std::uint8_t code[256];
    std::uint8_t rest[584];
};
static_assert(offsetof(BuiltinAssembleOutput, code) == 0);
static_assert(sizeof(BuiltinAssembleOutput) == 840);

// Assemble's reason for a rejected statement, zero-terminated, the zero included in its size.
struct BuiltinAssembleError {
    char reason[240];
};
static_assert(sizeof(BuiltinAssembleError) == 240);

// The options the callers pass to Assemble for the engine's usual choice of forms.
inline constexpr std::uint32_t kBuiltinAssembleFormOption = 0;
inline constexpr std::uint32_t kBuiltinAssembleConstantOption = 3;
