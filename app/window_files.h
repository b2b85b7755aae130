#pragma once
// Opening and saving the editor's text and the box's bytes: what the window's title says of the
// file, and files written whole or not at all.
#include <QString>

#include <string_view>

// The designed title alone without a file; "name.asm - title" with one; a "*" before it all while
// the text has changes not saved ("*未命名 - title" without a file).
QString windowTitleFor(const QString& designedTitle, const QString& file, bool modified);

// `path` with ".asm" added when its name has no suffix, as a dialog for assembly files should.
QString withAsmSuffix(const QString& path);

// Creates or replaces the file with `bytes` through a temporary file beside it, so that a failed
// write leaves the old file as it was. The reason (UTF-8) when it failed, else empty.
QString saveWholeFile(const QString& path, std::string_view bytes);
