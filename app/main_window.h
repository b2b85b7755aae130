#pragma once
// The main window: the code editor, the machine-code box, and the buttons that convert between them.
#include "bytelist/copy_forms.h"
#include "platform/control_place.h"
#include "settings/colour_settings.h"
#include "settings/window_settings.h"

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

    // The box's context menu: its bytes, read in either form, onto the clipboard in `form`.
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

    void onHexClicked();
    void onDecimalClicked();
    void onMachineCodeChanged();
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
    // Counts the box's changes, so that a count overtaken by a newer change is not shown.
    unsigned countGeneration_ = 0;
};
