// The walls between the engines and the budget around them: a BeaEngine.dll in the system folder
// runs in a sandbox of its own, so one that writes over the built-in engine's code reaches
// nothing, is named with what it did, and the built-in listings stay right; one that loops with
// stores is stopped by its time budget, in the window (where 取消 ends it at once) and in
// kodrel-cli. A built-in engine whose calls loop holds neither button: the window goes on
// handling its events (its dialog shows), 取消 ends the running call, and the budget ends it when nobody cancels.
#include "app/long_text_edit.h"
#include "app/main_window.h"
#include "app/program_objects.h"
#include "editor/code_editor.h"
#include "loader/builtin_engine.h"
#include "loader/memory_module.h"
#include "platform/whole_file.h"
#include "tests/support/run_command.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The fixture's image base and first section: where the second disassembler's own code lies.
constexpr std::uint32_t kBeaCode = 0x10001000;

std::string hexBytesOf(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02X %02X %02X %02X", value & 0xFF, value >> 8 & 0xFF, value >> 16 & 0xFF,
                  value >> 24);
    return text;
}

// Watches a command while it runs: reads and closes a message box that opens, and with `cancel`
// cancels the progress dialog once it shows.
struct CommandWatch {
    CommandWatch(MainWindow& window, bool cancel)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, &window, cancel] {
            if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = shown->text().toStdString();
                shown->accept();
            }
            auto* progress = window.findChild<QProgressDialog*>();
            if (cancel && progress && progress->isVisible() && !progress->wasCanceled()) {
                cancelledAt.start();
                progress->cancel();
            }
        });
        timer.start(10);
    }

    QTimer timer;
    std::string message;
    QElapsedTimer cancelledAt;
};

class EngineWalls : public testing::Test {
protected:
    EngineWalls() { setenv("KODREL_SYSTEM_DIR", folder.c_str(), 1); }

    void useBeaEngine(const char* fixture)
    {
        fs::copy_file(fs::path(KODREL_PE_FIXTURES) / fixture, folder / "BeaEngine.dll",
                      fs::copy_options::overwrite_existing);
    }

    // Clicks the disassemble button on `box` with either engine; a message box that opens is read
    // and closed, and with `cancel` a progress dialog that opens is cancelled.
    std::string click(const std::string& box, bool builtin, bool cancel = false)
    {
        window.builtinDisasmCheck->setChecked(builtin);
        window.setMachineCodeText(box);
        watch.emplace(window, cancel);
        window.disassembleButton->click();
        message = watch->message;
        cancelledAt = watch->cancelledAt;
        EditorControl& editor = window.codeEditor->control();
        return editor.getText(editor.getLength());
    }

    QTemporaryDir dir;
    fs::path folder{dir.path().toStdString()};
    ProgramObjects objects;
    MainWindow window{objects};
    std::optional<CommandWatch> watch;
    std::string message;
    QElapsedTimer cancelledAt;
};

// A built-in engine whose calls never return, with a budget far beyond the test's length: only
// 取消 ends a call; the window shows "nop" and {85}.
class LoopingBuiltinEngine : public testing::Test {
protected:
    LoopingBuiltinEngine()
    {
        objects.builtinEngine().sandbox().setBudget({kLongBudget, kLongBudget, {}});
        window.masmCheck->setChecked(false);
        window.builtinDisasmCheck->setChecked(true);
        window.codeEditor->control().setText("nop");
        window.setMachineCodeText("{85}");
        window.show();
        window.activateWindow();
    }

    static constexpr std::chrono::milliseconds kLongBudget{30000};
    const std::vector<std::uint8_t> image =
        readWholeFile(fs::path(KODREL_PE_FIXTURES) / "looping_engine.dll").value_or(std::vector<std::uint8_t>{});
    ProgramObjects objects{image};
    MainWindow window{objects};
};

} // namespace

TEST_F(EngineWalls, ABeaEngineThatWritesOverTheBuiltinEnginesCodeReachesNothingAndIsNamed)
{
    window.show();
    const std::string listed = click("55 8B EC C3", true);
    ASSERT_EQ(listed, "PUSH EBP\r\nMOV EBP,ESP\r\nRET\r\n") << message;
    // Where the built-in engine's Disasm lies: the second disassembler is given its address to
    // write 64 bytes of PUSH EDI over.
    const std::uint32_t disasm = objects.engineModule().findExport("Disasm");
    ASSERT_NE(disasm, 0u);
    useBeaEngine("overwriting_bea.dll");
    click(hexBytesOf(disasm), false);
    EXPECT_TRUE(message.starts_with("BeaEngine未能运行：" + (folder / "BeaEngine.dll").string() + ": "))
        << message;
    EXPECT_NE(message.find("read, wrote or ran memory outside the sandbox's allocations"), std::string::npos)
        << message;
    EXPECT_EQ(click("55 8B EC C3", true), listed) << message;

    // Nor can it write over its own code; the engine is mapped afresh and tells the same again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        click(hexBytesOf(kBeaCode), false);
        EXPECT_NE(message.find("wrote to read-only memory"), std::string::npos) << message;
    }
    EXPECT_EQ(click("55 8B EC C3", true), listed) << message;
}

TEST_F(EngineWalls, ACancelEndsALoopingBeaEngineAtOnceAndTheEditorKeepsItsText)
{
    window.show();
    const std::string listed = click("55 8B EC C3", true);
    useBeaEngine("looping_bea.dll");
    EXPECT_EQ(click("90", false, true), listed);
    EXPECT_TRUE(cancelledAt.isValid());
    // The call was running when the cancel came; it ended long before its budget would have.
    EXPECT_LT(cancelledAt.elapsed(), 1000);
    EXPECT_EQ(message, "");
}

TEST(EngineBudget, KodrelCliStopsALoopingBeaEngineAndNamesIt)
{
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    fs::copy_file(fs::path(KODREL_PE_FIXTURES) / "looping_bea.dll", folder / "BeaEngine.dll");
    const auto started = std::chrono::steady_clock::now();
    const CommandResult result =
        runCommand("KODREL_SYSTEM_DIR='" + folder.string() + "' " KODREL_CLI " disasm --engine bea", "90\n");
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, "");
    EXPECT_TRUE(result.errors.starts_with("BeaEngine未能运行：" + (folder / "BeaEngine.dll").string() + ": "))
        << result.errors;
    EXPECT_NE(result.errors.find("ran past its time budget"), std::string::npos) << result.errors;
    EXPECT_LT(seconds, 10.0);
}

TEST_F(LoopingBuiltinEngine, CancelEndsARunningCallOfEitherKeysCommandAndTheWindowKeepsWhatItShowed)
{
    ASSERT_FALSE(image.empty());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const struct {
        QWidget* focused;
        QKeyCombination key;
    } commands[] = {
        {window.codeEditor, Qt::CTRL | Qt::Key_Return},
        {window.machineCodeBox, Qt::CTRL | Qt::SHIFT | Qt::Key_Return},
        {window.codeEditor, Qt::CTRL | Qt::Key_Return}, // the keys reach the window after a dialog
    };
    for (const auto& [focused, key] : commands) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        focused->setFocus();
        const CommandWatch watch(window, true);
        QTest::keyClick(focused, key.key(), key.keyboardModifiers());
        // The window handled its events while the call ran: its dialog showed and was cancelled.
        ASSERT_TRUE(watch.cancelledAt.isValid()) << "the command ran no call that needed cancelling";
        // The call ended by the cancel, long before its budget would have ended it.
        EXPECT_LT(watch.cancelledAt.elapsed(), kLongBudget.count() / 2);
        EXPECT_EQ(watch.message, "");
        EXPECT_EQ(window.codeEditor->text(), QStringLiteral("nop"));
        EXPECT_EQ(window.machineCodeText(), "{85}");
        EXPECT_EQ(QApplication::activeWindow(), &window);
    }
}

TEST_F(LoopingBuiltinEngine, TheBudgetEndsACallThatNobodyCancelsAndTheWindowSaysSo)
{
    ASSERT_FALSE(image.empty());
    objects.builtinEngine().sandbox().setBudget({std::chrono::milliseconds(100), kLongBudget, {}});
    for (QPushButton* button : {window.assembleButton, window.disassembleButton}) {
        SCOPED_TRACE(button->text().toStdString());
        const CommandWatch watch(window, false);
        button->click();
        EXPECT_TRUE(watch.message.starts_with("内置引擎未能运行：")) << watch.message;
        EXPECT_NE(watch.message.find("ran past its time budget"), std::string::npos) << watch.message;
        EXPECT_EQ(window.codeEditor->text(), QStringLiteral("nop"));
        EXPECT_EQ(window.machineCodeText(), "{85}");
    }
}
