#pragma once
// kodrel-cli asm [--engine masm|builtin] [--hex] [FILE]: the assemble button for scripts.
#include "cli/cli_command.h"

const CliCommand& asmCommand();
