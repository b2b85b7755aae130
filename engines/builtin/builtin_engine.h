#pragma once
// The built-in engine: the x86 codec behind the five exports the program calls. Every export
// takes its arguments on the stack and leaves them there for the caller to remove (cdecl). Disasm
// keeps the texts it made, by the instructions' bytes, to copy them when the bytes come again;
// nothing kept changes a result. The same sources also build natively, for the fuzz targets.
#include <cstdint>

#include "engines/builtin/builtin_engine_records.h"

#ifdef _WIN32
#define ENGINE_EXPORT __declspec(dllexport)
#else
#define ENGINE_EXPORT
#endif

extern "C" {

// Assembles one statement in the built-in dialect (numbers hexadecimal) placed at `address` into
// `code` (a BuiltinAssembleOutput). The fourth and fifth arguments are options its callers pass
// as kBuiltinAssembleFormOption and kBuiltinAssembleConstantOption; this engine has one way of
// choosing forms (the shortest) and takes any values. Returns the number of code bytes, or -1
// with the reason in `error` (a BuiltinAssembleError).
ENGINE_EXPORT int Assemble(const char* statement, std::uint32_t address, std::uint8_t* code,
                           std::uint32_t form, std::uint32_t constants, char* error);

// Decodes the instruction at `bytes`, placed at `address`, reading no byte past bytes[size-1];
// its text goes to the record. Returns its length: bytes that are no instruction, or one cut off
// by the end, come out as one data byte ("DB E8"); 0 only when size is 0. `mode` names what the
// caller wants (kBuiltinDisasmTextMode, the text) and is not needed here.
ENGINE_EXPORT std::uint32_t Disasm(const std::uint8_t* bytes, std::uint32_t size, std::uint32_t address,
                                   BuiltinDisasmRecord* record, std::uint32_t mode);

// The address of the n-th instruction before `address` in the block of `size` bytes held at
// `block` and placed at `base`; the block's start when fewer lie before it.
ENGINE_EXPORT std::uint32_t Disassembleback(const std::uint8_t* block, std::uint32_t base, std::uint32_t size,
                                            std::uint32_t address, std::uint32_t n);

// The address of the n-th instruction after `address` in the block; the block's end when fewer
// follow.
ENGINE_EXPORT std::uint32_t Disassembleforward(const std::uint8_t* block, std::uint32_t base, std::uint32_t size,
                                               std::uint32_t address, std::uint32_t n);

// Options its callers set before their first call; this engine has none, so the call is taken
// and changes nothing.
ENGINE_EXPORT int VB_SetOptions();

} // extern "C"
