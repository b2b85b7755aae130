#pragma once
// kodrel-cli asm [--engine masm|builtin] [--hex | --listing]: the assemble button for scripts, or the
// editor's margin of offsets and bytes.
#include <span>
#include <string>

// `arguments` follow "asm"; `editorText` is the input in code page 936. Returns the exit status:
// 0 assembled, 1 rejected or the engine did not run (the message on standard error), 2 a wrong
// command line.
int runAsmCommand(std::span<char* const> arguments, std::string editorText);
