// The margin of offsets and bytes as the user types: a key in the middle of a 10,000-line text of
// real code, with the margin brought up to date, in each engine's dialect; the listing alone; a
// 100,000-line text, listed outside the window's thread after a pause; and the column of registers
// beside it, its run outside the window's thread after each key.
#include "app/main_window.h"
#include "app/program_objects.h"
#include "assemble/program_assembler.h"
#include "disassemble_click.h"
#include "editor/code_editor.h"
#include "app/register_column.h"
#include "app/statement_margin.h"
#include "platform/code_page.h"
#include "x86/decoder.h"
#include "x86/listing.h"

#include <QCheckBox>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// `lines` lines of real code as the disassemble command lists it in `style`.
std::string listingOfRealCode(std::size_t lines, const x86::ListingStyle& style)
{
    const ByteList code = realCode(lines * 8);
    std::string text;
    char line[x86::kMaxListingLineText];
    for (std::size_t at = 0, n = 0; at < code.size() && n < lines; ++n) {
        x86::Instruction insn;
        x86::decode(code.data() + at, static_cast<std::uint32_t>(code.size() - at), static_cast<std::uint32_t>(at), insn);
        x86::formatListingLine(insn, style, line, sizeof line, nullptr);
        if (n != 0)
            text += "\r\n";
        text += line;
        at += insn.length;
    }
    return text;
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

StatementMargin& marginOf(MainWindow& window)
{
    return *window.codeEditor->findChild<StatementMargin*>();
}

// `lines` lines that all run, once each, every one changing a register.
std::string straightLineCode(std::size_t lines)
{
    const char* const forms[] = {"lea ecx,[eax+ebx*2+%zu]", "add eax,ecx", "push eax", "pop edx", "xor ebx,edx",
                                 "imul esi,ecx,%zu"};
    std::string text;
    char line[64];
    for (std::size_t n = 0; n < lines; ++n) {
        std::snprintf(line, sizeof line, forms[n % std::size(forms)], n);
        text += (n ? "\r\n" : "") + std::string(line);
    }
    return text;
}

// A key in the middle of `text` with the margin shown, without and with the column of registers:
// the key until the margin is listed, in wall time and in the window's thread's processor time
// (the machine is shared: the second is the steadier figure); with the column, until it shows
// the new run, and the longest pass of the window's event loop meanwhile (taking the run's result
// and drawing it).
void registerColumnKeys(MainWindow& window, const char* name, const std::string& text)
{
    EditorControl& editor = window.codeEditor->control();
    RegisterColumn& column = *window.codeEditor->findChild<RegisterColumn*>();
    editor.setText(cp936ToUtf8(text));
    editor.gotoPos(editor.positionFromLine(5000));
    window.codeEditor->setFocus();
    for (const bool shown : {false, true}) {
        column.setShown(shown);
        while (column.pending() || marginOf(window).pending())
            QApplication::processEvents();
        std::vector<double> keys, processor, runs;
        double longestPass = 0;
        for (int i = 0; i < 40; ++i) {
            for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Backspace}) {
                QElapsedTimer timer;
                timer.start();
                const double processorBefore = processorMilliseconds(RUSAGE_THREAD);
                keys.push_back(millisecondsOf([&] {
                    QTest::keyClick(window.codeEditor, key);
                    while (marginOf(window).pending())
                        QApplication::processEvents();
                }));
                processor.push_back(processorMilliseconds(RUSAGE_THREAD) - processorBefore);
                while (column.pending()) {
                    QElapsedTimer pass;
                    pass.start();
                    QApplication::processEvents();
                    longestPass = std::max(longestPass, static_cast<double>(pass.nsecsElapsed()) / 1e6);
                }
                runs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            }
        }
        std::printf("%s, 10,000 lines, registers %s: a key with the margin's update: median %.1f ms (the window's "
                    "thread's processor time %.1f ms), 95th percentile %.1f ms (%.1f ms) (target 16 ms)",
                    name, shown ? "shown" : "hidden", percentile(keys, 0.5), percentile(processor, 0.5),
                    percentile(keys, 0.95), percentile(processor, 0.95));
        if (shown)
            std::printf("; the run shown after a median of %.1f ms, 95th percentile %.1f ms; the longest pass of the "
                        "window's events meanwhile %.1f ms",
                        percentile(runs, 0.5), percentile(runs, 0.95), longestPass);
        std::printf("\n");
    }
    column.setShown(false);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProgramObjects objects;
    MainWindow window(objects);
    window.show();
    QApplication::processEvents();
    EditorControl& editor = window.codeEditor->control();

    const std::pair<const char*, x86::ListingStyle> dialects[] = {{"MASM", x86::kBeaListing},
                                                                  {"built-in", x86::kBuiltinListing}};
    for (const auto& [name, style] : dialects) {
        window.masmCheck->setChecked(std::string_view(name) == "MASM");
        const std::string text = listingOfRealCode(10000, style);
        const double listing = bestOf(5, [&] {
            QElapsedTimer timer;
            timer.start();
            listEditorText(text, window.masmCheck->isChecked() ? StatementFlavour::Masm : StatementFlavour::Builtin);
            return static_cast<double>(timer.nsecsElapsed()) / 1e6;
        });
        editor.setText(cp936ToUtf8(text));
        editor.gotoPos(editor.positionFromLine(5000));
        window.codeEditor->setFocus();
        QApplication::processEvents();
        std::vector<double> keys;
        const auto keyUntilListed = [&](Qt::Key key) {
            return millisecondsOf([&] {
                QTest::keyClick(window.codeEditor, key);
                while (marginOf(window).pending())
                    QApplication::processEvents();
            });
        };
        for (int i = 0; i < 40; ++i) {
            keys.push_back(keyUntilListed(Qt::Key_Space));
            keys.push_back(keyUntilListed(Qt::Key_Backspace));
        }
        std::printf("%s dialect, 10,000 lines: listing %.1f ms; a key with the margin's update: median %.1f ms, "
                    "95th percentile %.1f ms, slowest %.1f ms (target 16 ms)\n",
                    name, listing, percentile(keys, 0.5), percentile(keys, 0.95), percentile(keys, 1.0));
    }

    window.masmCheck->setChecked(true);
    registerColumnKeys(window, "real code (its run stops at a fault early)", listingOfRealCode(10000, x86::kBeaListing));
    registerColumnKeys(window, "code whose every line runs", straightLineCode(10000));

    // Beyond the synchronous size: the key at once, the margin after a pause, outside the thread.
    const std::string longText = listingOfRealCode(100000, x86::kBeaListing);
    window.masmCheck->setChecked(true);
    editor.setText(cp936ToUtf8(longText));
    editor.gotoPos(editor.positionFromLine(50000));
    QApplication::processEvents();
    const double key = millisecondsOf([&] { QTest::keyClick(window.codeEditor, Qt::Key_Space); });
    QElapsedTimer timer;
    timer.start();
    while (marginOf(window).pending())
        QTest::qWait(5);
    std::printf("MASM dialect, %ld lines: a key %.1f ms; the margin up to date %.0f ms later (pause %d ms "
                "included)\n",
                editor.getLineCount(), key, static_cast<double>(timer.nsecsElapsed()) / 1e6,
                StatementMargin::kPauseMilliseconds);
    return 0;
}
