#pragma once
// What a window test reads from a message box that an action opens.
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>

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
