// Decode -> listing line -> parse -> encode, in both listing styles: every line assembles back, at
// the instruction's own address, to the very bytes it came from, a data line to the same bytes as
// data. A line that does not is a finding: it prints the bytes, the line and what came back, and
// stops.
#include <cstdio>
#include <cstdlib>

#include "x86_reencode_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string finding = reencode::firstLineNotReadBack(data, size);
    if (finding.empty())
        return 0;
    std::fprintf(stderr, "a listing line that reads back to other bytes: %s\n", finding.c_str());
    std::abort();
}
