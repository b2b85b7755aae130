#pragma once
// Lets a control take one local file dragged onto it; other drags (text within the editor) go on
// to the control as before.
#include <QObject>
#include <QString>

#include <functional>

class QAbstractScrollArea;

class FileDrop : public QObject {
    Q_OBJECT
public:
    // `onFile` gets the dropped file's local path. The drop is taken on the control's viewport,
    // where the drag events arrive.
    FileDrop(QAbstractScrollArea* control, std::function<void(const QString&)> onFile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> onFile_;
};
