/*
 * Makes the window's title from a file name and its modified state, adds ".asm" to paths without a
 * suffix, and writes files through QSaveFile, whose target is replaced only when commit succeeds.
 */
#include "window_files.h"

#include <QFileInfo>
#include <QSaveFile>

QString windowTitleFor(const QString& designedTitle, const QString& file, bool modified)
{
    if (file.isEmpty() && !modified)
        return designedTitle;
    const QString name = file.isEmpty() ? QStringLiteral("未命名") : QFileInfo(file).fileName();
    return (modified ? QStringLiteral("*") : QString()) + name + QStringLiteral(" - ") + designedTitle;
}

QString withAsmSuffix(const QString& path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".asm") : path;
}

QString saveWholeFile(const QString& path, std::string_view bytes)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    if (out.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        // A short write discards the temporary file so the old file stays; the reason is taken
        // before cancelling.
        const QString reason = out.errorString();
        out.cancelWriting();
        return reason;
    }
    return out.commit() ? QString() : out.errorString();
}
