// The second disassembler's listing of real code: 64 KiB and 1 MiB into the editor, and the
// listing text alone (as kodrel-cli writes it) against objdump on the same 64 KiB.
#include "disassemble/bea_listing_editor.h"
#include "disassemble/program_bea_listing.h"
#include "editor/code_editor.h"
#include "mingw_corpus.h"
#include "platform/whole_file.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

double secondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is measured
    QTemporaryDir systemFolder;
    setenv("KODREL_SYSTEM_DIR", systemFolder.path().toLocal8Bit().constData(), 1);

    ByteList code;
    for (const CodeSection& section : loadMingwCorpus(1 << 20))
        code.insert(code.end(), section.bytes.begin(), section.bytes.end());
    if (code.size() < (1u << 20)) {
        std::printf("needs 1 MiB of mingw-w64's i686 library code\n");
        return 1;
    }
    const ByteList small(code.begin(), code.begin() + (64 << 10));
    code.resize(1 << 20);

    CodeEditor editor;
    editor.resize(464, 220);
    editor.show();
    BeaListingTexts texts;
    runBeaListing({0x90}, texts);  // the engine written and loaded, as after a first click

    for (const ByteList* bytes : {&small, static_cast<const ByteList*>(&code)}) {
        texts = {};
        const double seconds = secondsOf([&] { beaListingIntoEditor(*bytes, texts, editor.control()); });
        std::printf("%4zu KiB into the editor: %.2f s, %.1f us per KiB, %ld lines (target %s)\n", bytes->size() >> 10,
                    seconds, seconds * 1e6 / static_cast<double>(bytes->size() >> 10),
                    editor.control().getLineCount() - 1, bytes == &small ? "0.5 s" : "5 s, linear");
    }

    texts = {};
    const double ours = secondsOf([&] { runBeaListing(small, texts); });
    const std::string file = systemFolder.filePath("code.bin").toStdString();
    writeWholeFile(file, small);
    const double objdump = secondsOf([&] { std::system(("objdump -D -b binary -m i386 '" + file + "' > /dev/null").c_str()); });
    std::printf("64 KiB as a listing text: %.3f s; objdump -D -b binary -m i386: %.3f s (target: not slower)\n",
                ours, objdump);
    return 0;
}
