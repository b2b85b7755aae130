#pragma once
// The progress of one long command of the main window: once it has run half a second, a dialog
// over the window shows the items done of the total (a busy bar and the total when the items done
// are not known) and a cancel button. The window is blocked meanwhile, so that no second command
// starts inside the first.
#include "platform/progress.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

class CommandProgress {
public:
    // `caption` names the command, `unit` what it counts ("行", "字节").
    CommandProgress(QWidget* window, QString caption, QString unit);
    ~CommandProgress();

    // For the command's loop; it lets the window handle its events every few milliseconds.
    Progress callable();
    // Whether the user cancelled the command.
    bool cancelled() const;
    // Runs `work` off the window's thread with this progress (runAside), so that no call it makes
    // can hold the window: once the dialog shows, the window handles its events as the dialog
    // does, also while a call runs, and a cancel calls `stop` at once (to end a running call).
    // True when the user cancelled.
    bool runAside(const std::function<void(const Progress&)>& work, const std::function<void()>& stop);

    // Shown after this long, in milliseconds.
    static constexpr int kShowAfter = 500;

private:
    bool report(std::size_t done, std::size_t total);

    QWidget* window_;
    QString caption_;
    QString unit_;
    QElapsedTimer started_;
    QElapsedTimer lastPass_;
    std::unique_ptr<QProgressDialog> dialog_;
};
