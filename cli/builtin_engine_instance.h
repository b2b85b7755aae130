#pragma once
// The built-in engine as kodrel-cli holds it, in a module object and a sandbox of its own, mapped
// on first use by either command.
#include "loader/builtin_engine.h"

BuiltinEngine& cliBuiltinEngine();
