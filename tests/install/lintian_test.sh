#!/bin/sh
# Builds the .deb as `make deb` does, into a folder of its own, and checks it with Debian's own
# checker: no error and no warning. Skipped (77) where lintian is not installed.
# Usage: lintian_test.sh BUILD_FOLDER
set -eu
build=$1
command -v lintian > /dev/null || { echo "lintian test: lintian is not installed (scripts/install-deps)"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" > "$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log" >&2
    echo "lintian test: the package was not built" >&2
    exit 1
}
deb=$(ls "$out"/kodrel_*.deb)
# --allow-root: the check reads the package only, whoever runs it
lintian --allow-root --fail-on error,warning "$deb" || {
    echo "lintian test: $deb has errors or warnings" >&2
    exit 1
}
echo "lintian test: $(basename "$deb") passes"
