/*
 * Only exactly 1 becomes [Null]; 0 or 12 print as [0] or [12].
 */
#include "editor_handlers.h"

QString lineCountCaption(long lineCount)
{
    if (lineCount == 1)
        return QStringLiteral("汇编语句行数:[Null]");
    return QStringLiteral("汇编语句行数:[%1]").arg(lineCount);
}
