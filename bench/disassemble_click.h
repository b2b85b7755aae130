#pragma once
// What the listing benchmarks share: real code to list, and one timed disassemble click.
#include "app/main_window.h"
#include "bytelist/byte_list.h"
#include "editor/code_editor.h"
#include "mingw_corpus.h"
#include "timing.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <cstddef>

// Real code (the .text of mingw-w64's i686 libraries), repeated up to `size` bytes.
inline ByteList realCode(std::size_t size)
{
    ByteList corpus;
    for (const CodeSection& section : loadMingwCorpus(size))
        corpus.insert(corpus.end(), section.bytes.begin(), section.bytes.end());
    ByteList code;
    while (!corpus.empty() && code.size() < size)
        code.insert(code.end(), corpus.begin(), corpus.begin() + std::min(corpus.size(), size - code.size()));
    return code;
}

struct ClickTime {
    double milliseconds;
    long lines;
};

// `code` into the box, then the disassemble click as the user sees it, and the lines it listed.
inline ClickTime timedDisassembleClick(MainWindow& window, const ByteList& code)
{
    window.setMachineCodeText(formatHexByteList(code));
    QApplication::processEvents();
    const double ms = millisecondsOf([&] { window.disassembleButton->click(); });
    return {ms, static_cast<long>(window.codeEditor->control().getLineCount() - 1)};
}
