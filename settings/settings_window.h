#pragma once
// The window for the editor's colours, "程序设置". It shows the settings file, writes it back or
// deletes it, and tells its owner the colours that then hold, for the running editor.
#include "editor/colour_settings.h"

#include <QWidget>

class ColourPicker;
class QCheckBox;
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
    QPushButton* restoreDefaultsButton;
    QPushButton* okButton;
    QPushButton* cancelButton;

signals:
    // After the file was written: the colours chosen; after it was deleted: the defaults.
    void coloursChanged(const ColourSettings& colours);

private:
    void createControls();
    void onSettingsCreated();
    void onSettingsOk();
    void onRestoreDefaults();

    void showSettings(const ColourSettings& settings);
    ColourSettings chosenSettings() const;
};
