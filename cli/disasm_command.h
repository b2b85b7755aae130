#pragma once
// kodrel-cli disasm [--engine builtin|bea]: the disassemble button for scripts.
#include <span>
#include <string>

// `arguments` follow "disasm"; `boxText` is the input in code page 936, a byte list in either
// form. The listing goes to standard output with LF line ends. Returns the exit status: 0 listed,
// 1 the engine did not run (the message on standard error), 2 a wrong command line.
int runDisasmCommand(std::span<char* const> arguments, const std::string& boxText);
