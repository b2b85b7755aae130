// The second disassembler on real code (mingw-w64's i686 libraries): the click with "CE引擎"
// cleared on 64 KiB and 1 MiB, and kodrel-cli disasm --engine bea against objdump on 64 KiB.
#include "app/main_window.h"
#include "app/program_objects.h"
#include "bytelist/byte_list.h"
#include "editor/code_editor.h"
#include "mingw_corpus.h"
#include "platform/whole_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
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
    code.resize(1 << 20);

    ProgramObjects objects;
    MainWindow window(objects);
    window.show();
    window.builtinDisasmCheck->setChecked(false);
    for (const std::size_t size : {std::size_t(64) << 10, std::size_t(1) << 20}) {
        window.setMachineCodeText(formatHexByteList(ByteList(code.begin(), code.begin() + size)));
        QApplication::processEvents();
        const double seconds = secondsOf([&] { window.disassembleButton->click(); });
        const long lines = window.codeEditor->control().getLineCount() - 1;
        std::printf("%4zu KiB into the editor: %.2f s, %ld lines, %.1f us a line (target %s)\n", size >> 10, seconds,
                    lines, seconds * 1e6 / static_cast<double>(lines), size == (64 << 10) ? "0.5 s" : "5 s, linear");
    }

    // Side by side, so that both see the same load.
    const ByteList small(code.begin(), code.begin() + (64 << 10));
    const std::string hexFile = systemFolder.filePath("code.hex").toStdString();
    const std::string binFile = systemFolder.filePath("code.bin").toStdString();
    const std::string hex = formatHexByteList(small);
    writeWholeFile(hexFile, {reinterpret_cast<const std::uint8_t*>(hex.data()), hex.size()});
    writeWholeFile(binFile, small);
    const double ours = secondsOf([&] {
        std::system((std::string(KODREL_CLI) + " disasm --engine bea < '" + hexFile + "' > /dev/null").c_str());
    });
    const double objdump =
        secondsOf([&] { std::system(("objdump -D -b binary -m i386 '" + binFile + "' > /dev/null").c_str()); });
    std::printf("kodrel-cli disasm --engine bea on 64 KiB: %.3f s; objdump -D -b binary -m i386: %.3f s (target: "
                "not slower)\n",
                ours, objdump);
    return 0;
}
