#pragma once
// The window for the editor's colours, "程序设置".
#include <QWidget>

class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    explicit SettingsWindow(QWidget* owner);
};
