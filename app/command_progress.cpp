#include "command_progress.h"

#include "platform/run_aside.h"

#include <QApplication>
#include <QProgressDialog>

namespace {

// Between two passes of the window's events while the dialog shows.
constexpr int kPassEvery = 30;
// The bar's steps: a total of millions of items does not fit its int.
constexpr int kSteps = 1000;

} // namespace

CommandProgress::CommandProgress(QWidget* window, QString caption, QString unit)
    : window_(window), caption_(std::move(caption)), unit_(std::move(unit))
{
    started_.start();
}

CommandProgress::~CommandProgress()
{
    if (!dialog_)
        return;
    // The dialog keeps the keys when a cancel has hidden it, until the window manager hands them
    // back; where none does, the next shortcut key would reach no window and go into the control
    // that has the focus as text. So the window takes them back at once.
    const bool hadKeys = dialog_->isActiveWindow() || QGuiApplication::focusWindow() == dialog_->windowHandle();
    dialog_.reset();
    if (hadKeys) {
        QWidget* const window = window_->window();
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
}

Progress CommandProgress::callable()
{
    return [this](std::size_t done, std::size_t total) { return report(done, total); };
}

bool CommandProgress::cancelled() const
{
    return dialog_ && dialog_->wasCanceled();
}

bool CommandProgress::runAside(const std::function<void(const Progress&)>& work, const std::function<void()>& stop)
{
    ::runAside(work, callable(), stop);
    return cancelled();
}

bool CommandProgress::report(std::size_t done, std::size_t total)
{
    if (!started_.hasExpired(kShowAfter))
        return true;
    if (lastPass_.isValid() && !lastPass_.hasExpired(kPassEvery))
        return !dialog_->wasCanceled();
    if (!dialog_) {
        dialog_ = std::make_unique<QProgressDialog>(window_);
        dialog_->setWindowTitle(caption_);
        dialog_->setCancelButtonText(QStringLiteral("取消"));
        dialog_->setRange(0, kSteps);
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setMinimumDuration(0);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->show();
    }
    lastPass_.start();
    if (done == kDoneUnknown) {
        // A busy bar: no share of the total to show.
        dialog_->setRange(0, 0);
        dialog_->setLabelText(QStringLiteral("%1：共 %2 %3，进行中").arg(caption_).arg(total).arg(unit_));
    } else {
        dialog_->setLabelText(QStringLiteral("%1：%2 / %3 %4").arg(caption_).arg(done).arg(total).arg(unit_));
        dialog_->setValue(total == 0 ? 0 : static_cast<int>(static_cast<double>(done) / static_cast<double>(total) * kSteps));
    }
    QCoreApplication::processEvents();
    return !dialog_->wasCanceled();
}
