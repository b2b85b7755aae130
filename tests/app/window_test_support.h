#pragma once
// What the window tests share: the text of a message box an action opens, and the shown window
// of a kind.
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

// The text of the message box that `act` opens, closed again; empty when none opens.
inline QString messageOf(const std::function<void()>& act)
{
    QString text;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
    act();
    return text;
}

// The first visible top-level window of type `Window`; nullptr when none is shown.
template <typename Window>
Window* findWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Window*>(w); found && found->isVisible())
            return found;
    return nullptr;
}
