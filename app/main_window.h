#pragma once
// The main window: the code editor, the machine-code box, and the buttons that convert between them.
#include "bytelist/copy_forms.h"
#include "editor/colour_settings.h"
#include "platform/control_place.h"
#include "settings/window_settings.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

class CodeEditor;
class ProgramObjects;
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
    QCheckBox* masmCheck;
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
    // Checks or clears 使用MASM引擎 for the engine whose syntax the listing just made is in.
    void assembleListingsWithTheirEngine(bool masm);
    void onExitClicked();

    ProgramObjects& objects_;
    std::vector<StretchedControl> stretched_;
    // The form the radio buttons show, to be shown again when a click cannot convert the box.
    ByteListForm shownForm_ = ByteListForm::Decimal;
    // A long text is counted once typing pauses: reading it takes longer than a key may.
    QTimer countPause_;
};
