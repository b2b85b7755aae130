#pragma once
// The main window: the code editor, the machine-code box, and the buttons that convert between them.
#include "bytelist/copy_forms.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <string>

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

    // The box's context menu: its bytes, read in either form, onto the clipboard in `form`.
    void copyMachineCodeAs(CopyForm form);

private:
    void createControls();
    void addCopyEntries();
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
    void onAboutClicked();
    void disassembleCommand();
    // Checks or clears 使用MASM引擎 for the engine whose syntax the listing just made is in.
    void assembleListingsWithTheirEngine(bool masm);
    void onExitClicked();

    ProgramObjects& objects_;
    // The form the radio buttons show, to be shown again when a click cannot convert the box.
    ByteListForm shownForm_ = ByteListForm::Decimal;
    // A long text is counted once typing pauses: reading it takes longer than a key may.
    QTimer countPause_;
};
