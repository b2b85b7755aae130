// The built-in engine: the disassemble click on 64 KiB and 1 MiB of real code (the .text of
// mingw-w64's i686 libraries) with the program's memory, kodrel-cli disasm against objdump on the
// same 64 KiB, the assemble click on 1,000 statements, the engine in its sandbox against the same
// codec run natively (listing 64 KiB, and assembling that listing back), the assemble click
// on the listing of 1 MiB, and how soon 取消 ends a call of either button that never returns.
#include "disassemble_click.h"
#include "app/main_window.h"
#include "app/program_objects.h"
#include "assemble/program_assembler.h"
#include "bytelist/byte_list.h"
#include "disassemble/builtin_listing.h"
#include "platform/whole_file.h"
#include "x86/assembler.h"
#include "x86/decoder.h"
#include "x86/formatter.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Where the native loops leave a result, so that the compiler keeps them.
volatile std::uint32_t benchmark_sink = 0;

constexpr size_t kSmall = 64 * 1024;
constexpr size_t kLarge = 1024 * 1024;


// The program's resident memory now and at its peak, in MiB.
std::pair<double, double> residentMiB()
{
    std::ifstream status("/proc/self/status");
    double now = 0, peak = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            now = std::stod(line.substr(6)) / 1024;
        if (line.starts_with("VmHWM:"))
            peak = std::stod(line.substr(6)) / 1024;
    }
    return {now, peak};
}

// One disassemble click on the first `size` bytes of real code, in this fresh process: prints the
// milliseconds, the lines and the program's memory now and at its peak (MiB).
int oneClick(size_t size)
{
    ProgramObjects objects;
    MainWindow window(objects);
    window.show();
    const ClickTime click = timedDisassembleClick(window, realCode(size));
    const auto [now, peak] = residentMiB();
    std::printf("%.1f %ld %.0f %.0f\n", click.milliseconds, click.lines, now, peak);
    return 0;
}

void listingClicks(const char* self)
{
    std::printf("the disassemble click, box to editor, each the first in a fresh program (targets: 64 KiB under "
                "300 ms, 1 MiB under 3000 ms):\n");
    for (const size_t size : {kSmall, 4 * kSmall, kLarge}) {
        const std::string run = quickestFreshRun(3, self, "--click " + std::to_string(size));
        double ms = 0, now = 0, peak = 0;
        long lines = 0;
        if (std::sscanf(run.c_str(), "%lf %ld %lf %lf", &ms, &lines, &now, &peak) != 4) {
            std::printf("  %5zu KiB: the click did not run\n", size / 1024);
            continue;
        }
        std::printf("  %5zu KiB: %7.0f ms, %6ld lines, %.2f us a line\n", size / 1024, ms, lines, ms * 1000 / lines);
        if (size == kLarge)
            std::printf("  the program's memory after the 1 MiB listing: %.0f MiB, at its peak %.0f MiB (target "
                        "under 300 MiB)\n",
                        now, peak);
    }
}

void cliAgainstObjdump(const ByteList& code)
{
    const fs::path directory = fs::temp_directory_path() / ("kodrel-bench-" + std::to_string(getpid()));
    fs::create_directories(directory);
    const std::string hex = formatHexByteList(code);
    writeWholeFile(directory / "code.hex", {reinterpret_cast<const std::uint8_t*>(hex.data()), hex.size()});
    writeWholeFile(directory / "code.bin", code);
    const std::string cli = std::string(KODREL_CLI) + " disasm < '" + (directory / "code.hex").string() + "' > /dev/null";
    const std::string objdump = "objdump -D -b binary -m i386 '" + (directory / "code.bin").string() + "' > /dev/null";
    double ours = 1e9, theirs = 1e9;
    for (int round = 0; round < 3; ++round) { // side by side, so that both see the same load
        ours = std::min(ours, commandMilliseconds(cli));
        theirs = std::min(theirs, commandMilliseconds(objdump));
    }
    std::printf("kodrel-cli disasm on %zu KiB: %.0f ms; objdump -D -b binary -m i386: %.0f ms; ratio %.2f (target "
                "at least 1)\n",
                code.size() / 1024, ours, theirs, theirs / ours);
    fs::remove_all(directory);
}

void assembleClick(ProgramObjects& objects, const ByteList& code)
{
    // The first 1,000 lines of the listing of real code, as the editor holds them.
    const Listing listing = builtinDisassemblyListing(code, objects.builtinEngine());
    std::string text;
    size_t lines = 0;
    for (size_t at = 0; lines < 1000 && at < listing.text.size(); ++lines) {
        const size_t end = listing.text.find("\r\n", at) + 2;
        text.append(listing.text, at, end - at);
        at = end;
    }
    const double ms = bestOf(5, [&] {
        const auto start = std::chrono::steady_clock::now();
        const AssembleOutcome outcome = assembleEditorText(text, objects.builtinEngine());
        const double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (outcome.status != AssembleOutcome::Status::Assembled)
            std::printf("  (%s)\n", outcomeMessage(outcome).c_str());
        return elapsed;
    });
    std::printf("assembling %zu statements with the built-in engine: %.1f ms (target 100 ms)\n", lines, ms);
}

// Processor time of the whole program (every thread: the window's commands run aside), in ms.
double processorMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The least wall and processor time of `rounds` runs of `work`.
RunTimes leastTimes(int rounds, const std::function<void()>& work)
{
    RunTimes least{1e12, 1e12};
    for (int round = 0; round < rounds; ++round) {
        const double processor = processorMilliseconds();
        const auto start = std::chrono::steady_clock::now();
        work();
        least = leastOf(least, {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                                processorMilliseconds() - processor});
    }
    return least;
}

std::vector<std::string_view> linesOf(const std::string& text)
{
    std::vector<std::string_view> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        lines.emplace_back(text.data() + at, (end == std::string::npos ? text.size() : end) - at);
        at = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
}

void ratio(const char* what, const RunTimes& sandbox, const RunTimes& native, double target)
{
    std::printf("%s: the engine in its sandbox %.0f ms (processor %.0f ms), the codec natively %.1f ms (%.1f ms); "
                "%.1f times (processor %.1f; target at most %.0f)\n",
                what, sandbox.wallMs, sandbox.processorMs, native.wallMs, native.processorMs, sandbox.wallMs / native.wallMs,
                sandbox.processorMs / native.processorMs, target);
}

// The engine against the same codec run natively, each measured right after the other so that
// both see the same load: listing 64 KiB of real code, and assembling that listing back.
void sandboxAgainstNative(ProgramObjects& objects, const ByteList& code)
{
    Listing listing;
    const RunTimes listed = leastTimes(3, [&] { listing = builtinDisassemblyListing(code, objects.builtinEngine()); });
    const RunTimes decoded = leastTimes(3, [&] {
        char text[x86::kMaxInstructionText];
        std::uint32_t sum = 0;
        for (std::uint32_t at = 0; at < code.size();) {
            x86::Instruction insn;
            x86::decode(code.data() + at, static_cast<std::uint32_t>(std::min<size_t>(code.size() - at, 256)), at, insn);
            sum += x86::formatInstruction(insn, x86::kBuiltinStyle, text, sizeof text);
            at += insn.length == 0 ? 1 : insn.length;
        }
        benchmark_sink = sum;
    });
    ratio("listing 64 KiB", listed, decoded, 3);

    const std::vector<std::string_view> lines = linesOf(listing.text);
    AssembleOutcome outcome;
    const RunTimes assembled = leastTimes(3, [&] { outcome = assembleEditorText(listing.text, objects.builtinEngine()); });
    if (outcome.status != AssembleOutcome::Status::Assembled)
        std::printf("  (%s)\n", outcomeMessage(outcome).c_str());
    const RunTimes encoded = leastTimes(3, [&] {
        std::uint32_t address = 0;
        for (const std::string_view line : lines) {
            const x86::AssembleResult result = x86::assembleStatement(
                {line.data(), static_cast<std::uint32_t>(line.size())}, address, x86::kBuiltinDialect, {});
            address += result.ok ? result.encoding.length : 0;
        }
        benchmark_sink = address;
    });
    std::printf("  (%zu statements)\n", lines.size());
    ratio("assembling the 64 KiB listing back", assembled, encoded, 8);
}

// The assemble click with the built-in engine on the listing of 1 MiB, as after a listing.
void assembleLargeListingClick(ProgramObjects& objects, const ByteList& code)
{
    MainWindow window(objects);
    window.show();
    const Listing listing = builtinDisassemblyListing(code, objects.builtinEngine());
    window.codeEditor->control().setText(listing.text);
    window.masmCheck->setChecked(false);
    QApplication::processEvents();
    QTimer closer; // a message would wait for a reader
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::printf("  (%s)\n", box->text().toStdString().c_str());
            box->accept();
        }
    });
    closer.start(100);
    const RunTimes click = leastTimes(1, [&] {
        window.assembleButton->click();
        QApplication::processEvents();
    });
    std::printf("the assemble click on the 1 MiB listing (%zu lines) with the built-in engine: %.0f ms (processor %.0f "
                "ms; target under 5000 ms)\n",
                linesOf(listing.text).size(), click.wallMs, click.processorMs);
}

// 取消 on a call of the built-in engine that never returns (a test engine whose exports loop):
// from the cancel to the end of the click, for either button, best of three.
void cancelDuringACall()
{
    const auto image = readWholeFile(fs::path(KODREL_PE_FIXTURES) / "looping_engine.dll");
    if (!image) {
        std::printf("no looping engine: the test images are not built\n");
        return;
    }
    ProgramObjects objects(*image);
    MainWindow window(objects);
    window.masmCheck->setChecked(false);
    window.builtinDisasmCheck->setChecked(true);
    window.codeEditor->control().setText("nop");
    window.setMachineCodeText("{85}");
    window.show();
    for (QPushButton* button : {window.assembleButton, window.disassembleButton}) {
        double least = 1e9;
        for (int round = 0; round < 3; ++round) {
            QElapsedTimer cancelledAt;
            QTimer canceller;
            QObject::connect(&canceller, &QTimer::timeout, [&] {
                auto* progress = window.findChild<QProgressDialog*>();
                if (progress && progress->isVisible() && !progress->wasCanceled()) {
                    cancelledAt.start();
                    progress->cancel();
                }
            });
            canceller.start(5);
            button->click();
            if (cancelledAt.isValid())
                least = std::min(least, static_cast<double>(cancelledAt.nsecsElapsed()) / 1e6);
        }
        std::printf("取消 during a call that never returns, %s: the click ends %.1f ms after the cancel (target "
                    "200 ms)\n",
                    button->text().toStdString().c_str(), least);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    if (argc == 3 && std::string(argv[1]) == "--click")
        return oneClick(std::stoul(argv[2]));

    const ByteList code = realCode(kLarge);
    if (code.size() < kLarge) {
        std::printf("no real code: mingw-w64's i686 libraries are not installed\n");
        return 1;
    }
    if (argc == 2 && std::string(argv[1]) == "--cancel") {
        cancelDuringACall();
        return 0;
    }
    // --against-native: only the engine against the codec and the assemble click on 1 MiB.
    const bool againstNativeOnly = argc == 2 && std::string(argv[1]) == "--against-native";
    if (!againstNativeOnly)
        listingClicks(argv[0]);
    ProgramObjects objects;
    if (againstNativeOnly) {
        sandboxAgainstNative(objects, ByteList(code.begin(), code.begin() + kSmall));
        assembleLargeListingClick(objects, code);
        return 0;
    }
    cliAgainstObjdump(ByteList(code.begin(), code.begin() + kSmall));
    assembleClick(objects, code);
    sandboxAgainstNative(objects, ByteList(code.begin(), code.begin() + kSmall));
    assembleLargeListingClick(objects, code);
    cancelDuringACall();
    return 0;
}
