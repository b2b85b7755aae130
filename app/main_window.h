#pragma once
// The main window: the code editor, the machine-code box, and the buttons that convert between them.
#include "app/session_state.h"
#include "bytelist/bad_bytes.h"
#include "bytelist/copy_forms.h"
#include "editor/colour_settings.h"
#include "platform/control_place.h"
#include "settings/window_settings.h"
#include "x86/code_origin.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CodeEditor;
class CodeOriginControls;
class ListingUndo;
class ProgramObjects;
class StatementMargin;
class QCheckBox;
class QFrame;
class QLabel;
class LongTextEdit;
class QPushButton;
class QRadioButton;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(ProgramObjects& objects);

    // The controls, by their names in the window's design.
    QLabel* statementsLabel;
    QLabel* lineCountLabel;
    // How the checked engine reads a bare number: hexadecimal (built-in) or decimal (MASM).
    QLabel* numberRuleLabel;
    QCheckBox* masmCheck;
    // The code's mode and start address, for both commands and the margin.
    CodeOriginControls* originControls;
    QFrame* editorFrame;
    CodeEditor* codeEditor;
    QLabel* machineCodeLabel;
    QLabel* byteCountLabel;
    QCheckBox* builtinDisasmCheck;
    QRadioButton* decimalRadio;
    QRadioButton* hexRadio;
    QFrame* machineCodeFrame;
    LongTextEdit* machineCodeBox;
    QPushButton* aboutButton;
    QPushButton* settingsButton;
    QPushButton* assembleButton;
    QPushButton* disassembleButton;
    QPushButton* exitButton;

    // The box's text in code page 936, and a new text for it.
    std::string machineCodeText() const;
    void setMachineCodeText(const std::string& cp936Text);

    // The box's context menu: its bytes, read in any form, onto the clipboard in `form`; a text in
    // no form is refused with a message.
    void copyMachineCodeAs(CopyForm form);

    // The bytes to avoid, shown in red in the margin and the box.
    void setBadBytes(const BadBytes& bad);
    const BadBytes& badBytes() const { return badBytes_; }

    // The editor's text from a file, as one undo step, or its text into a file (which the title
    // then names); the message (UTF-8) that says why not, else empty.
    QString openEditorFile(const QString& file);
    void putEditorText(const std::string& text);
    QString saveEditorFile(const QString& file);
    const QString& editorFile() const { return editorFile_; }
    // The box's bytes, read in any form, as a raw file; or the box's text as it stands.
    QString saveBoxBytes(const QString& file);
    QString saveBoxText(const QString& file);

    // The work as the next start brings it back, and bringing it back.
    Session session() const;
    void restoreSession(const Session& session);

    // The window's place and choices as they are now, as the settings file keeps them.
    WindowSettings windowSettings() const;
    void applyWindowSettings(const WindowSettings& settings);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // A control that follows the window's size, and its place in the design.
    struct StretchedControl {
        QWidget* control;
        QRect designed;
        Stretch stretch;
    };

    void createControls();
    void addCopyEntries();
    void addFileEntries();
    // A file dialog's choice, then `save` with it; a failure told in a message.
    void saveWithDialog(const QString& caption, const QString& filter, QString (MainWindow::*save)(const QString&),
                        bool asmSuffix);
    void onOpenClicked();
    void onSaveClicked();
    void showTitle();
    void showNumberRule();
    // The chosen origin for a command; nullopt after telling the user why there is none.
    std::optional<x86::CodeOrigin> commandOrigin();
    void markBadBytes(const ByteListReading& reading);
    void followResizes();
    void addKeys();
    void takeFileDrops();
    void onFileDroppedOnBox(const QString& file);
    void onFileDroppedOnEditor(const QString& file);
    void connectEvents();
    void onCreated();

    // A radio button's click: the box's text, in whatever form it is, written in `form`.
    void convertMachineCode(ByteListForm form);
    // The radio button of `form` selected.
    void showForm(ByteListForm form);
    void onMachineCodeChanged();
    void countMachineCode();
    void assembleCommand();
    // After a rejected statement: its editor line (from 0) selected, the caret on it.
    void showRejectedLine(std::uint32_t line);
    void onEditorUpdate();
    void onEditorCharAdded(const std::string& addedText);
    void onSettingsClicked();
    void applyColours(const ColourSettings& colours);
    void onAboutClicked();
    void disassembleCommand();
    void onExitClicked();

    ProgramObjects& objects_;
    std::vector<StretchedControl> stretched_;
    // The form the radio buttons show, to be shown again when a click cannot convert the box.
    ByteListForm shownForm_ = ByteListForm::Decimal;
    // A long text is counted once typing pauses: reading it takes longer than a key may.
    QTimer countPause_;
    StatementMargin* margin_ = nullptr;
    ListingUndo* listingUndo_ = nullptr;
    BadBytes badBytes_;
    QString editorFile_;
};
