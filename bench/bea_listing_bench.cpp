// The second disassembler on real code (mingw-w64's i686 libraries): the click with "CE引擎"
// cleared on 64 KiB and 1 MiB, and kodrel-cli disasm --engine bea against objdump on 64 KiB.
#include "app/program_objects.h"
#include "disassemble_click.h"
#include "platform/whole_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// One click with "CE引擎" cleared on the first `size` bytes of real code, in this fresh process:
// prints the milliseconds and the lines.
int oneClick(std::size_t size)
{
    ProgramObjects objects;
    MainWindow window(objects);
    window.show();
    window.builtinDisasmCheck->setChecked(false);
    const ClickTime click = timedDisassembleClick(window, realCode(size));
    std::printf("%.1f %ld\n", click.milliseconds, click.lines);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--click")
        return oneClick(std::stoul(argv[2]));

    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is measured
    // One system folder for all the runs: the first writes "BeaEngine.dll" there, the others find it.
    QTemporaryDir systemFolder;
    setenv("KODREL_SYSTEM_DIR", systemFolder.path().toLocal8Bit().constData(), 1);
    const ByteList code = realCode(1 << 20);
    if (code.size() < (1u << 20)) {
        std::printf("needs 1 MiB of mingw-w64's i686 library code\n");
        return 1;
    }
    std::printf("the click with CE引擎 cleared, each the first in a fresh program:\n");
    for (const std::size_t size : {std::size_t(64) << 10, std::size_t(1) << 20}) {
        const std::string run = quickestFreshRun(3, argv[0], "--click " + std::to_string(size));
        double ms = 0;
        long lines = 0;
        if (std::sscanf(run.c_str(), "%lf %ld", &ms, &lines) != 2) {
            std::printf("%4zu KiB: the click did not run\n", size >> 10);
            continue;
        }
        std::printf("%4zu KiB into the editor: %.2f s, %ld lines, %.1f us a line (target %s)\n", size >> 10,
                    ms / 1000, lines, ms * 1000 / static_cast<double>(lines),
                    size == (64 << 10) ? "0.5 s" : "5 s, linear");
    }

    const ByteList small(code.begin(), code.begin() + (64 << 10));
    const std::string hexFile = systemFolder.filePath("code.hex").toStdString();
    const std::string binFile = systemFolder.filePath("code.bin").toStdString();
    const std::string hex = formatHexByteList(small);
    writeWholeFile(hexFile, {reinterpret_cast<const std::uint8_t*>(hex.data()), hex.size()});
    writeWholeFile(binFile, small);
    double ours = 1e9, objdump = 1e9;
    for (int round = 0; round < 3; ++round) { // side by side, so that both see the same load
        ours = std::min(ours, commandMilliseconds(std::string(KODREL_CLI) + " disasm --engine bea < '" + hexFile +
                                                  "' > /dev/null"));
        objdump = std::min(objdump, commandMilliseconds("objdump -D -b binary -m i386 '" + binFile + "' > /dev/null"));
    }
    std::printf("kodrel-cli disasm --engine bea on 64 KiB: %.3f s; objdump -D -b binary -m i386: %.3f s (target: "
                "not slower)\n",
                ours / 1000, objdump / 1000);
    return 0;
}
