#pragma once
// kodrel-cli disasm [--engine builtin|bea] [FILE]: the disassemble button for scripts.
#include "cli/cli_command.h"

const CliCommand& disasmCommand();
