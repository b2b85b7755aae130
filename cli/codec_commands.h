#pragma once
// kodrel-cli decode and encode: the x86 codec on its own, a listing line per instruction and the
// bytes of each statement, for checking the codec and for scripts.
#include "cli/cli_command.h"

const CliCommand& decodeCommand();
const CliCommand& encodeCommand();
