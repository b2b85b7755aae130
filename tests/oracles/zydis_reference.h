#pragma once
// Our decoder against Zydis on one byte string: length, mnemonic and visible operands.
#include <cstdint>
#include <string>

enum class Agreement {
    Same,            // both decode, same length, mnemonic and operands
    BothInvalid,     // neither names an instruction (our data byte or exact-length unknown)
    LengthDiffers,
    MnemonicDiffers,
    OperandsDiffer,
    LengthOnly,      // Zydis decodes an instruction our table lacks; our exact length agrees
    ReferenceOnly,   // Zydis decodes an instruction we list as a data byte
    OursOnly,        // we decode what Zydis rejects
    PrefixReadDifferently, // Zydis rejects or ignores a 66/F2/F3 prefix that we apply
    NewerThanReference, // an extension later than Zydis 4.0 (AVX-VNNI-INT8, AVX-NE-CONVERT, RAO-INT, AVX-IFMA)
    BoundsAsNop,        // MPX, which Zydis reads as the hint NOPs of the same length
};

struct Comparison {
    Agreement agreement = Agreement::Same;
    unsigned ourLength = 0;
    unsigned referenceLength = 0; // 0 when Zydis rejects the bytes
    std::string ours;      // our text, for messages
    std::string reference; // Zydis's text
};

Comparison compareWithZydis(const std::uint8_t* bytes, std::uint32_t size, std::uint32_t address);

const char* agreementName(Agreement a);
