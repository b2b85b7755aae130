#pragma once
// The byte list forms read line by line: hexadecimal lines, dumps with an address column (a
// debugger's, xxd, hexdump -C, od -t x1), listings with an address and a bytes field (objdump -d,
// "address | bytes | text", OFFSET<TAB>BYTES<TAB>TEXT) and "db" lines in NASM's, MASM's and the
// built-in engine's style. Each line is read in the form its shape shows.
#include "bytelist/text_reading.h"

namespace text_reading {

void readLines(std::string_view text, Reading& reading);

// A line of objdump's header ("x.o:     file format elf32-i386", "Disassembly of section .text:"),
// or a "db" line, begins the text: such a text is read line by line, whatever its first word.
bool beginsLineForm(std::string_view text, size_t at);

} // namespace text_reading
