#pragma once
// The record of the second disassembler's _Disasm@4, as the engine and its callers both lay it
// out: the engine, a PE32 image, and the program, which calls it in its sandbox, read and write
// its fields at this struct's offsets. Packed: its size, 1074, is no multiple of four.
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct BeaDisasmRecord {
    std::uint32_t eip;  // the address of the bytes to decode, also their numbering
    std::uint8_t virtualAddr[8];
    std::uint32_t securityBlock;
    char completeInstr[256];  // the instruction's text, zero-terminated
    std::uint8_t rest[802];   // the engine leaves these as the caller passed them
};
#pragma pack(pop)
static_assert(offsetof(BeaDisasmRecord, eip) == 0);
static_assert(offsetof(BeaDisasmRecord, virtualAddr) == 4);
static_assert(offsetof(BeaDisasmRecord, securityBlock) == 12);
static_assert(offsetof(BeaDisasmRecord, completeInstr) == 16);
static_assert(sizeof(BeaDisasmRecord) == 1074);
