#include "file_drop.h"

#include <QAbstractScrollArea>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

// The one local file a drag carries, else the empty text.
QString localFileOf(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    return data->urls().front().toLocalFile();
}

} // namespace

FileDrop::FileDrop(QAbstractScrollArea* control, std::function<void(const QString&)> onFile)
    : QObject(control), onFile_(std::move(onFile))
{
    control->viewport()->setAcceptDrops(true);
    control->viewport()->installEventFilter(this);
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (localFileOf(drag->mimeData()).isEmpty())
            break;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString file = localFileOf(drop->mimeData());
        if (file.isEmpty())
            break;
        drop->acceptProposedAction();
        // after the drop has ended: the file may take a message box, which should not run
        // inside the drag
        QMetaObject::invokeMethod(this, [this, file] { onFile_(file); }, Qt::QueuedConnection);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
