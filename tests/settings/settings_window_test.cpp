/*
 * Tests the settings dialog and start-up loading against one settings file stored in code page
 * 936. They cover what the window shows, what OK, restore defaults and cancel do to the file,
 * where the file lives, and the messages shown on success and failure. The fixture points the
 * program folder at a temporary directory and XDG_CONFIG_HOME inside it, so both places stay in
 * the test's directory. messageAfter captures and closes the box a button shows, shownSettings
 * reads through a fresh window, and loadIntoEditor runs start-up reading. A window its buttons
 * close is deleted later, which isDeleted observes through QPointer.
 */
#include "settings/settings_window.h"

#include "editor/editor_control.h"
#include "platform/code_page.h"
#include "settings/colour_picker.h"
#include "settings/load_settings.h"
#include "settings/settings_file.h"

#include <Qsci/qsciscintillabase.h>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

// Lets gtest print a ColourSettings field by field. It sits outside the anonymous namespace,
// beside ColourSettings, where argument lookup finds it.
void PrintTo(const ColourSettings& s, std::ostream* out)
{
    *out << "{" << s.instructionColour << ", " << s.registerColour << ", " << s.commentColour << ", "
         << s.numberColour << ", " << s.caretLineColour << ", " << s.caretLineVisible << "}";
}

namespace {

// A captured message box: its text, title and icon.
struct Message {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// The message box that `action` shows, closed at once; nullopt when it shows none.
std::optional<Message> messageAfter(const std::function<void()>& action)
{
    std::optional<Message> message;
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // Only a QMessageBox that is the active modal widget is read and accepted; any other modal
        // widget is left open.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = Message{box->text(), box->windowTitle(), box->icon()};
            box->accept();
        }
    });
    // Started before action: a zero-length single-shot timer fires only once an event loop runs,
    // which here is the modal box's own loop inside action. If action shows no box, the timer is
    // destroyed unfired on return and nullopt comes back.
    closer.start(0);
    action();
    return message;
}

// The message both OK and restore defaults show on success.
const Message kSaved{QStringLiteral("配置写入完毕"), QStringLiteral("设置完毕"),
                     QMessageBox::Information};

// Needed by EXPECT_EQ on optional messages; all three fields must match.
bool operator==(const Message& a, const Message& b)
{
    return a.text == b.text && a.caption == b.caption && a.icon == b.icon;
}

void PrintTo(const Message& m, std::ostream* out)
{
    *out << m.caption.toStdString() << ": " << m.text.toStdString() << " (icon " << m.icon << ")";
}

class SettingsWindowTest : public testing::Test {
protected:
    SettingsWindowTest()
    {
        // Set before the test body runs, so every settingsPath and window in the test sees the
        // temporary folders; configFile() is where the user's file then lands.
        useProgramFolder(folder());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    }

    // The executable's folder, which the user can write.
    std::filesystem::path folder() const { return dir.path().toStdString(); }
    std::filesystem::path configFile() const { return folder() / "config" / "Kodrel" / "Kodrel.ini"; }

    SettingsWindow* openWindow()
    {
        // Parented to owner, so a window a test leaves open is destroyed with the fixture.
        auto* window = new SettingsWindow(&owner);
        window->show();
        return window;
    }

    // What a window opened now shows.
    ColourSettings shownSettings()
    {
        // A new window reads the file as it is now, so this shows what was stored rather than what
        // an earlier window still holds.
        SettingsWindow* window = openWindow();
        ColourSettings shown{window->instructionColourPicker->colour(), window->registerColourPicker->colour(),
                             window->commentColourPicker->colour(), window->numberColourPicker->colour(),
                             window->caretLineColourPicker->colour(), window->caretLineCheck->isChecked()};
        window->close();
        return shown;
    }

    static void choose(SettingsWindow& window, const ColourSettings& settings)
    {
        window.instructionColourPicker->setColour(settings.instructionColour);
        window.registerColourPicker->setColour(settings.registerColour);
        window.commentColourPicker->setColour(settings.commentColour);
        window.numberColourPicker->setColour(settings.numberColour);
        window.caretLineColourPicker->setColour(settings.caretLineColour);
        window.caretLineCheck->setChecked(settings.caretLineVisible);
    }

    static bool isDeleted(const QPointer<SettingsWindow>& window)
    {
        // Deletions posted as DeferredDelete events happen only when those events are delivered;
        // sending them now lets the QPointer turn null if the window asked to be deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }

    // The file as another program would write it: code page 936 bytes of a UTF-8 text.
    static void writeSettings(const char* utf8, const std::filesystem::path& file = settingsPath())
    {
        std::filesystem::create_directories(file.parent_path());
        // Written through utf8ToCp936, so the test's UTF-8 literals land as the code page 936
        // bytes the program reads.
        std::ofstream(file, std::ios::binary) << utf8ToCp936(utf8);
    }

    static std::string fileBytes()
    {
        std::ifstream in(settingsPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Start-up's reading, on an editor of its own; the caret line as the editor then shows it.
    struct CaretLine {
        bool visible;
        long colour;
    };
    struct Loaded {
        ColourSettings colours;
        CaretLine caretLine;
    };
    // caretLineBackBefore is set first so a test can tell whether loading changed the caret-line
    // colour: 0x123456 surviving means loading left it alone.
    static Loaded loadIntoEditor(long caretLineBackBefore = 0x123456)
    {
        QsciScintillaBase scintilla;
        scintilla.SendScintilla(QsciScintillaBase::SCI_SETCARETLINEBACK, caretLineBackBefore);
        EditorControl editor(scintilla);
        const ColourSettings colours = loadSettings(editor);
        return {colours,
                {scintilla.SendScintilla(QsciScintillaBase::SCI_GETCARETLINEVISIBLE) != 0,
                 scintilla.SendScintilla(QsciScintillaBase::SCI_GETCARETLINEBACK)}};
    }

    QTemporaryDir dir;
    QWidget owner;
};

// With no file the window shows its design colours, while start-up reads every colour as 0 with
// the caret line off. The restore test later shows these same design values as
// kDefaultColourSettings.
TEST_F(SettingsWindowTest, WithoutFileWindowShowsDesignAndStartUpReadsZero)
{
    EXPECT_FALSE(settingsFileExists());
    EXPECT_EQ(shownSettings(), (ColourSettings{0xFF0000, 0x0000FF, 0x008000, 0x000080, 0x00FFFF, false}));
    const Loaded loaded = loadIntoEditor();
    EXPECT_FALSE(loaded.caretLine.visible);
    EXPECT_EQ(loaded.colours, ColourSettings{});
}

TEST_F(SettingsWindowTest, WindowDesign)
{
    SettingsWindow* window = openWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("程序设置"));
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), &owner);
    EXPECT_EQ(window->caretLineColourPicker->geometry(), QRect(112, 20, 96, 24));
    // one row taller than the design, for the bytes to avoid; the buttons under it
    EXPECT_EQ(window->okButton->geometry(), QRect(95, 244, 64, 24));
    // The bad-bytes field shows 00 when nothing is stored.
    EXPECT_EQ(window->badBytesEdit->text(), QStringLiteral("00"));
    window->close();
}

TEST_F(SettingsWindowTest, OkWithBoxCheckedWritesEveryEntryInCodePage936)
{
    const ColourSettings chosen{1, 2, 3, 4, 5, true};
    QPointer<SettingsWindow> window = openWindow();
    choose(*window, chosen);
    // coloursChanged must fire exactly once, carrying the chosen settings.
    QSignalSpy told(window.data(), &SettingsWindow::coloursChanged);
    EXPECT_EQ(messageAfter([&] { window->okButton->click(); }), kSaved);
    EXPECT_TRUE(isDeleted(window));
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0][0].value<ColourSettings>(), chosen);

    const std::string bytes = fileBytes();
    EXPECT_EQ(bytes.substr(0, 10), "[\xB8\xDF\xC1\xC1]\r\n\xBB\xF9");  // "[高亮]", then "基"
    // Colours go into one section in a fixed order, and the caret-line switch goes into its own
    // section as Yes.
    EXPECT_EQ(bytes, utf8ToCp936("[高亮]\r\n基础指令=1\r\n寄存器=2\r\n注释文本=3\r\n数字文本=4\r\n背景高亮=5\r\n"
                                 "[背景高亮]\r\n是否开启=Yes\r\n"));

    EXPECT_EQ(shownSettings(), chosen);
    const Loaded loaded = loadIntoEditor();
    // Start-up reading gives back the same choices and, with the switch on, sets caret-line colour
    // 5 on the editor.
    EXPECT_EQ(loaded.colours, chosen);
    EXPECT_TRUE(loaded.caretLine.visible);
    EXPECT_EQ(loaded.caretLine.colour, 5);
}

TEST_F(SettingsWindowTest, OkWithBoxClearedKeepsTheEarlierCaretLineColour)
{
    writeSettings("[高亮]\r\n背景高亮=77\r\n[背景高亮]\r\n是否开启=Yes\r\n");
    QPointer<SettingsWindow> window = openWindow();
    EXPECT_TRUE(window->caretLineCheck->isChecked());
    // With the box cleared, caret-line colour 99 is not written: the stored 77 stays, the other
    // keys are added after it, and the switch becomes No.
    choose(*window, ColourSettings{1, 2, 3, 4, 99, false});
    EXPECT_EQ(messageAfter([&] { window->okButton->click(); }), kSaved);
    EXPECT_TRUE(isDeleted(window));

    EXPECT_EQ(fileBytes(), utf8ToCp936("[高亮]\r\n背景高亮=77\r\n基础指令=1\r\n寄存器=2\r\n注释文本=3\r\n数字文本=4\r\n"
                                       "[背景高亮]\r\n是否开启=No\r\n"));
    // The window then shows 77, not 99, with the box cleared.
    EXPECT_EQ(shownSettings(), (ColourSettings{1, 2, 3, 4, 77, false}));
    EXPECT_FALSE(loadIntoEditor().caretLine.visible);
}

TEST_F(SettingsWindowTest, RestoreDefaultsDeletesTheFile)
{
    writeSettings("[高亮]\r\n基础指令=1\r\n[背景高亮]\r\n是否开启=Yes\r\n");
    QPointer<SettingsWindow> window = openWindow();
    QSignalSpy told(window.data(), &SettingsWindow::coloursChanged);
    EXPECT_EQ(messageAfter([&] { window->restoreDefaultsButton->click(); }), kSaved);
    EXPECT_TRUE(isDeleted(window));
    ASSERT_EQ(told.size(), 1);
    // Restore announces the defaults and removes the file, so a fresh window shows the same
    // defaults.
    EXPECT_EQ(told[0][0].value<ColourSettings>(), kDefaultColourSettings);
    EXPECT_FALSE(std::filesystem::exists(settingsPath()));
    EXPECT_EQ(shownSettings(), kDefaultColourSettings);

    // Without a file there is nothing to delete, and that is no failure.
    window = openWindow();
    // A second restore finds no file and still reports success.
    EXPECT_EQ(messageAfter([&] { window->restoreDefaultsButton->click(); }), kSaved);
    EXPECT_TRUE(isDeleted(window));
}

// The window's own section (its place, its choices) is no colour setting: it stays.
TEST_F(SettingsWindowTest, RestoreDefaultsKeepsTheWindowsSection)
{
    writeSettings("[高亮]\r\n基础指令=1\r\n背景高亮=0\r\n[Window]\r\nX=70\r\nBadBytes=0A\r\n[背景高亮]\r\n是否开启=Yes\r\n");
    QPointer<SettingsWindow> window = openWindow();
    EXPECT_EQ(window->badBytesEdit->text(), QStringLiteral("0A"));
    QSignalSpy told(window.data(), &SettingsWindow::badBytesChanged);
    EXPECT_EQ(messageAfter([&] { window->restoreDefaultsButton->click(); }), kSaved);
    // The Window section survives with its X, but BadBytes is reset to 00 and the colour sections
    // are gone. settingsFileExists is false even though this file remains.
    EXPECT_EQ(fileBytes(), "[Window]\r\nX=70\r\nBadBytes=00\r\n");
    EXPECT_FALSE(settingsFileExists());
    ASSERT_EQ(told.size(), 1);
    // badBytesChanged carries the reset value once.
    EXPECT_EQ(told[0][0].toString(), QStringLiteral("00"));
    // the next start: the default colours, the caret line off
    EXPECT_EQ(shownSettings(), kDefaultColourSettings);
    EXPECT_FALSE(loadIntoEditor().caretLine.visible);
}

TEST_F(SettingsWindowTest, BadBytesAreWrittenAndATextInNoFormIsRefused)
{
    QPointer<SettingsWindow> window = openWindow();
    QSignalSpy told(window.data(), &SettingsWindow::badBytesChanged);
    // 0G is no hex byte, so OK shows a refusal, keeps the window open, writes nothing and emits
    // nothing.
    window->badBytesEdit->setText(QStringLiteral("00,0G"));
    const std::optional<Message> refused = messageAfter([&] { window->okButton->click(); });
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->text.startsWith(QStringLiteral("坏字节：机器码格式无法识别"))) << refused->text.toStdString();
    EXPECT_FALSE(isDeleted(window));
    EXPECT_FALSE(std::filesystem::exists(settingsPath()));
    EXPECT_EQ(told.size(), 0);

    // Blanks around the list are trimmed before it is stored and announced.
    window->badBytesEdit->setText(QStringLiteral(" 00,0A,0D "));
    EXPECT_EQ(messageAfter([&] { window->okButton->click(); }), kSaved);
    EXPECT_TRUE(isDeleted(window));
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0][0].toString(), QStringLiteral("00,0A,0D"));
    window = openWindow();
    EXPECT_EQ(window->badBytesEdit->text(), QStringLiteral("00,0A,0D"));
    // none at all is a choice, kept as such
    window->badBytesEdit->clear();
    EXPECT_EQ(messageAfter([&] { window->okButton->click(); }), kSaved);
    window = openWindow();
    EXPECT_EQ(window->badBytesEdit->text(), QString());
    window->close();
}

// A dark caret-line colour would hide black text under it: it is laid over the line translucent.
TEST_F(SettingsWindowTest, ADarkCaretLineLeavesTheTextReadable)
{
    QsciScintillaBase scintilla;
    EditorControl editor(scintilla);
    const struct {
        std::int32_t colour;
        int alpha;
    } cases[] = {{0x000000, kDarkCaretLineAlpha}, {0x800000, kDarkCaretLineAlpha}, {0x00FFFF, kOpaqueCaretLine},
                 {0xFFFFFF, kOpaqueCaretLine}, {0x808080, kOpaqueCaretLine}};
    // Each colour is applied with the highlight on. Black and 0x800000 get kDarkCaretLineAlpha,
    // while 0x00FFFF, white and 0x808080 stay opaque, and the colour itself is set unchanged
    // either way.
    for (const auto& c : cases) {
        applyCaretLine(editor, ColourSettings{0, 0, 0, 0, c.colour, true});
        EXPECT_EQ(editor.caretLineBackAlpha(), c.alpha) << c.colour;
        EXPECT_EQ(scintilla.SendScintilla(QsciScintillaBase::SCI_GETCARETLINEBACK), c.colour);
    }
}

TEST_F(SettingsWindowTest, CancelLeavesTheFileAlone)
{
    writeSettings("[高亮]\r\n基础指令=1\r\n");
    const std::string before = fileBytes();
    QPointer<SettingsWindow> window = openWindow();
    choose(*window, ColourSettings{9, 9, 9, 9, 9, true});
    // Cancel shows no message, deletes the window and leaves the file byte for byte.
    EXPECT_EQ(messageAfter([&] { window->cancelButton->click(); }), std::nullopt);
    EXPECT_TRUE(isDeleted(window));
    EXPECT_EQ(fileBytes(), before);
}

// Where the file goes: beside the executable when its folder can be written, else in the user's
// configuration folder; start-up reads the first place that holds one.
TEST_F(SettingsWindowTest, PlacesFollowTheProgramFolder)
{
    const std::filesystem::path plainFile = folder() / "plain";
    std::ofstream(plainFile) << "x";
    // Nothing can be created under a plain file, so this folder is unwritable whatever the user's
    // rights.
    const std::filesystem::path readOnly = plainFile / "program"; // cannot be written, whoever runs this
    const std::filesystem::path home = folder() / "home";
    const QByteArray homeBefore = qgetenv("HOME");
    // HOME points into the temporary folder so that the fallback under .config is predictable; it
    // is put back after the cases.
    qputenv("HOME", QFile::encodeName(QString::fromStdString(home.string())));
    const struct {
        std::filesystem::path program;
        const char* configHome; // nullptr: unset
        std::array<std::filesystem::path, 2> places;
    } cases[] = {
        {folder(), "/c", {folder() / "Kodrel.ini", "/c/Kodrel/Kodrel.ini"}},
        {folder(), nullptr, {folder() / "Kodrel.ini", home / ".config/Kodrel/Kodrel.ini"}},
        {readOnly, "/c", {"/c/Kodrel/Kodrel.ini", readOnly / "Kodrel.ini"}},
        {readOnly, nullptr, {home / ".config/Kodrel/Kodrel.ini", readOnly / "Kodrel.ini"}},
        {readOnly, "relative", {home / ".config/Kodrel/Kodrel.ini", readOnly / "Kodrel.ini"}},
    };
    for (const auto& c : cases) {
        if (c.configHome)
            qputenv("XDG_CONFIG_HOME", c.configHome);
        else
            qunsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(settingsPlaces(c.program), c.places) << c.program << " " << (c.configHome ? c.configHome : "unset");
    }
    qputenv("HOME", homeBefore);
}

TEST_F(SettingsWindowTest, StartUpReadsTheFirstFileFoundAndRestoreDefaultsDeletesBoth)
{
    // A file only in the user's place is read (7). Once a file also appears beside the program,
    // that one wins (8) for both the window and start-up.
    writeSettings("[高亮]\r\n基础指令=7\r\n", configFile());
    EXPECT_TRUE(settingsFileExists());
    EXPECT_EQ(shownSettings().instructionColour, 7);
    writeSettings("[高亮]\r\n基础指令=8\r\n");
    EXPECT_EQ(shownSettings().instructionColour, 8);
    EXPECT_EQ(loadIntoEditor().colours.instructionColour, 8);

    QPointer<SettingsWindow> window = openWindow();
    // Restore deletes the files in both places.
    EXPECT_EQ(messageAfter([&] { window->restoreDefaultsButton->click(); }), kSaved);
    EXPECT_FALSE(std::filesystem::exists(settingsPath()));
    EXPECT_FALSE(std::filesystem::exists(configFile()));
    EXPECT_FALSE(settingsFileExists());
}

TEST_F(SettingsWindowTest, WithAProgramFolderThatCannotBeWrittenOkWritesTheUsersFile)
{
    // A folder that does not exist cannot take the file, so OK writes the user's file instead and
    // settingsPath names it.
    useProgramFolder(folder() / "missing");
    QPointer<SettingsWindow> window = openWindow();
    choose(*window, ColourSettings{1, 2, 3, 4, 5, true});
    EXPECT_EQ(messageAfter([&] { window->okButton->click(); }), kSaved);
    EXPECT_EQ(settingsPath(), configFile());
    EXPECT_EQ(fileBytes(), utf8ToCp936("[高亮]\r\n基础指令=1\r\n寄存器=2\r\n注释文本=3\r\n数字文本=4\r\n背景高亮=5\r\n"
                                       "[背景高亮]\r\n是否开启=Yes\r\n"));
    EXPECT_EQ(loadIntoEditor().colours, (ColourSettings{1, 2, 3, 4, 5, true}));
}

struct FileCase {
    const char* name;
    const char* utf8File;
    ColourSettings expected;
};

void PrintTo(const FileCase& c, std::ostream* out)
{
    *out << c.name;
}

// Combines the fixture's folders and helpers with a FileCase parameter.
class SettingsFileContentTest : public SettingsWindowTest, public testing::WithParamInterface<FileCase> {};

TEST_P(SettingsFileContentTest, WindowAndStartUpReadTheSame)
{
    writeSettings(GetParam().utf8File);
    const ColourSettings& expected = GetParam().expected;
    EXPECT_EQ(shownSettings(), expected);

    const Loaded loaded = loadIntoEditor();
    EXPECT_EQ(loaded.colours, expected);
    // The switch that start-up leaves on the editor matches the one read from the file.
    EXPECT_EQ(loaded.caretLine.visible, expected.caretLineVisible);
    // The colour is set only with the highlight on; otherwise the editor keeps its own.
    EXPECT_EQ(loaded.caretLine.colour, expected.caretLineVisible ? expected.caretLineColour : 0x123456);
}

// Only Yes spelled exactly so turns the highlight on. A value is read as its leading number, so
// 255abc gives 255 and abc gives 0, and a missing key reads as 0. Hand-written files may use LF,
// blanks around names and values, comments and full-width digits, which read as 255.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsFileContentTest, testing::Values(
    FileCase{"OnlyTheSwitchGivesBlack", "[背景高亮]\r\n是否开启=Yes\r\n", {0, 0, 0, 0, 0, true}},
    FileCase{"SwitchIsCaseSensitive", "[背景高亮]\r\n是否开启=yes\r\n", {0, 0, 0, 0, 0, false}},
    FileCase{"NumberBeforeLetters", "[高亮]\r\n基础指令=255abc\r\n寄存器=abc\r\n", {255, 0, 0, 0, 0, false}},
    FileCase{"MissingKeyIsBlack", "[高亮]\r\n基础指令=1\r\n寄存器=2\r\n注释文本=3\r\n背景高亮=5\r\n",
             {1, 2, 3, 0, 5, false}},
    FileCase{"WrittenByHand",
             "; colours\n[高亮]\n  基础指令 = 16711680\n寄存器=２５５\n[背景高亮]\n是否开启 = Yes \n",
             {16711680, 255, 0, 0, 0, true}}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

class SettingsFailureTest : public SettingsWindowTest {
protected:
    // The window stays open with the user's choices, and says which file failed.
    void expectFailure(QPushButton* SettingsWindow::*button, const QString& failure)
    {
        const ColourSettings chosen{1, 2, 3, 4, 5, true};
        QPointer<SettingsWindow> window = openWindow();
        choose(*window, chosen);
        std::optional<Message> message = messageAfter([&] { (window->*button)->click(); });
        ASSERT_TRUE(message);
        // A failure has its own title and a critical icon, opens with the failed action's words,
        // and names the file by its path.
        EXPECT_EQ(message->caption, QStringLiteral("设置失败"));
        EXPECT_EQ(message->icon, QMessageBox::Critical);
        EXPECT_TRUE(message->text.startsWith(failure)) << message->text.toStdString();
        EXPECT_TRUE(message->text.contains(QString::fromStdString(settingsPath().string())));
        // The window must outlive the failure with the choices intact, caret-line colour 5 and the
        // box checked, so the user can try again.
        ASSERT_FALSE(isDeleted(window));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->caretLineColourPicker->colour(), 5);
        EXPECT_TRUE(window->caretLineCheck->isChecked());
        window->close();
    }
};

TEST_F(SettingsFailureTest, SettingsPathIsADirectory)
{
    // A directory at the settings path can be neither written nor deleted as a file, so both
    // buttons fail and the directory stays.
    std::filesystem::create_directory(settingsPath());
    expectFailure(&SettingsWindow::okButton, QStringLiteral("配置写入失败"));
    expectFailure(&SettingsWindow::restoreDefaultsButton, QStringLiteral("还原默认失败"));
    EXPECT_TRUE(std::filesystem::is_directory(settingsPath()));
}

TEST_F(SettingsFailureTest, NeitherPlaceCanBeWritten)
{
    // A folder under a plain file cannot be made or written, whoever runs the test.
    const std::filesystem::path plainFile = folder() / "plain";
    std::ofstream(plainFile) << "x";
    // Both places lie under a plain file. settingsPath then names the user's place, which OK still
    // cannot write.
    useProgramFolder(plainFile / "program");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QString::fromStdString((plainFile / "config").string())));
    EXPECT_EQ(settingsPath(), plainFile / "config" / "Kodrel" / "Kodrel.ini");
    expectFailure(&SettingsWindow::okButton, QStringLiteral("配置写入失败"));
}

TEST_F(SettingsFailureTest, AFileThatCannotBeDeletedIsNamed)
{
    // Beside the executable all is well; the user's own file is a folder of that name.
    std::filesystem::create_directories(configFile());
    QPointer<SettingsWindow> window = openWindow();
    std::optional<Message> message = messageAfter([&] { window->restoreDefaultsButton->click(); });
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, QStringLiteral("还原默认失败 无法删除文件：\n") + QString::fromStdString(configFile().string()));
    window->close();
}

} // namespace
