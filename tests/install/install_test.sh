#!/bin/sh
# Installs the build into a fresh prefix, checks what went where, reads the manual pages, runs the
# installed kodrel-cli from another folder, and removes it all again through the install manifest.
# Usage: install_test.sh BUILD_FOLDER SOURCE_FOLDER
set -eu
build=$1
source=$2
prefix=$(mktemp -d)
elsewhere=$(mktemp -d)
trap 'rm -rf "$prefix" "$elsewhere"' EXIT

fail() {
    echo "install test: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" --component kodrel > /dev/null

for program in kodrel kodrel-cli; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing"
    page="$prefix/share/man/man1/$program.1.gz"
    [ -f "$page" ] || fail "no manual page for $program"
    MANWIDTH=80 man -l "$page" 2> /dev/null | grep -q "^NAME" || fail "man -l does not show the page of $program"
done
[ ! -e "$prefix/bin/kodrel-mc" ] || fail "bin/kodrel-mc is still installed"
for doc in copyright changelog.gz; do
    [ -f "$prefix/share/doc/kodrel/$doc" ] || fail "share/doc/kodrel/$doc is missing"
done
desktop-file-validate "$prefix/share/applications/kodrel.desktop" || fail "the desktop entry is not valid"
for size in 16 22 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/kodrel.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    [ "$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] ||
        fail "the ${size}x${size} icon is not ${size} pixels square"
done

# The programs carry what they need: no installed file names the build or the source folder.
if grep -rlF -e "$build" -e "$source" "$prefix"; then
    fail "installed files name the build or source folder"
fi

cd "$elsewhere"
[ "$(printf 'a:\njmp a\n' | "$prefix/bin/kodrel-cli" asm)" = "{235,254}" ] || fail "kodrel-cli asm gave the wrong bytes"
[ "$(printf 'nop' | "$prefix/bin/kodrel-cli" asm --hex)" = "90" ] || fail "kodrel-cli asm --hex gave the wrong bytes"
[ "$(echo 'push ebp' | "$prefix/bin/kodrel-cli" encode)" = "$(printf '55\tpush ebp')" ] || fail "kodrel-cli encode failed"
[ -z "$(ls -A "$elsewhere")" ] || fail "the run left files in the current folder"

cmake -DMANIFEST="$build/install_manifest_kodrel.txt" -P "$source/cmake/Uninstall.cmake" > /dev/null
left=$(find "$prefix" -type f)
[ -z "$left" ] || fail "the uninstall left $left"
echo "install test: installed, ran and removed"
