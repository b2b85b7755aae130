#pragma once
// kodrel-cli run [--engine masm|builtin] [--address HEX] [--skip-calls] [FILE]: the statements run,
// each line with the registers and flags it changed.
#include "cli/cli_command.h"

const CliCommand& runCommand();
