#pragma once
// Code compiled on this machine for the differential tests: tests/oracles/vector_code.c built by
// GCC as 32-bit or 64-bit code for a given processor, its .text section read back. Nothing is
// kept on disk.
#include <string>
#include <vector>

#include "mingw_corpus.h"

// The .text bytes of vector_code.c compiled with `gcc -mBITS -O3 -march=MARCH FLAGS`; empty when
// GCC or objcopy fails.
CodeSection compileVectorCode(const std::string& march, const std::string& flags = "", int bits = 32);

// The .text section of a library of this machine (`objcopy` reads it); empty when it cannot.
CodeSection textSectionOf(const std::string& library);
