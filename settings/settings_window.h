#pragma once
// The window for the editor's colours and the bytes to avoid, "程序设置". It shows the settings
// file, writes it back or restores the defaults, and tells its owner what then holds, for the
// running editor.
#include "editor/colour_settings.h"

#include <QWidget>

class ColourPicker;
class QCheckBox;
class QLineEdit;
class QPushButton;

class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    // A modeless window owned by `owner`, deleted when it closes.
    explicit SettingsWindow(QWidget* owner);

    // The controls, by their names in the window's design.
    ColourPicker* instructionColourPicker;
    ColourPicker* registerColourPicker;
    ColourPicker* commentColourPicker;
    ColourPicker* numberColourPicker;
    QCheckBox* caretLineCheck;
    ColourPicker* caretLineColourPicker;
    QLineEdit* badBytesEdit; // "00,0A,0D": bytes shown in red in the margin and the box
    QPushButton* restoreDefaultsButton;
    QPushButton* okButton;
    QPushButton* cancelButton;

signals:
    // After the file was written: the colours chosen; after it was deleted: the defaults.
    void coloursChanged(const ColourSettings& colours);
    // After the file was written, or the defaults restored: the bytes to avoid, as their text.
    void badBytesChanged(const QString& text);

private:
    void createControls();
    void onSettingsCreated();
    void onSettingsOk();
    void onRestoreDefaults();

    void showSettings(const ColourSettings& settings);
    ColourSettings chosenSettings() const;
};
