#include "platform/widgets/GraphemeCut.h"

#include <QTextBoundaryFinder>

QString cutBetweenGraphemes(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(limit);
    return text.left(graphemes.isAtBoundary() ? limit : graphemes.toPreviousBoundary());
}
