#!/usr/bin/env bash
# A row of the instruction table that cannot be read stops the build with that row's line number:
# the table is compiled once with a typo in one row (an operand kind that does not exist).
set -euo pipefail
source_dir=$1
compiler=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/x86"
rows="$source_dir/x86/instruction_rows.h"
line=$(grep -n '| Gv,Ev ' "$rows" | head -1 | cut -d: -f1)
sed "${line}s/| Gv,Ev /| Gv,Evv/" "$rows" > "$work/x86/instruction_rows.h"
if "$compiler" -std=c++20 -fconstexpr-ops-limit=1000000000 -I"$work" -I"$source_dir" -c \
    "$source_dir/x86/table.cpp" -o "$work/table.o" 2> "$work/errors.txt"; then
    echo "a table with a bad row on line $line compiled"
    exit 1
fi
if ! grep -q "BadInstructionRow<$line>" "$work/errors.txt"; then
    echo "the compiler's message does not name line $line:"
    cat "$work/errors.txt"
    exit 1
fi
echo "line $line named"
