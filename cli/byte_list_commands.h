#pragma once
// kodrel-cli hex, dec, count and bytes: the machine-code box's conversions, counter and copy menu.
#include "cli/cli_command.h"

// The forms the byte list reader takes, for the usage texts.
extern const char kByteListFormsHelp[];

const CliCommand& hexCommand();
const CliCommand& decCommand();
const CliCommand& countCommand();
const CliCommand& bytesCommand();
