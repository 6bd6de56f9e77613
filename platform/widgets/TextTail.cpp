#include "platform/widgets/TextTail.h"

#include <QFontMetricsF>

QString tailThatFits(const QString &text, const QFont &font, qreal width)
{
    const QFontMetricsF metrics(font);
    // From the newest character back, by each one's own advance (as a left elision adds them up),
    // as far as the width goes; the visuals still elide whatever shaping makes wider.
    const auto tailFrom = [&](qreal room) {
        qreal filled = 0;
        qsizetype start = text.size();
        while (start > 0) {
            const qreal next = filled + metrics.horizontalAdvance(text.at(start - 1));
            if (next > room)
                break;
            filled = next;
            --start;
        }
        return start;
    };
    if (tailFrom(width) == 0)
        return text;
    const QString ellipsis(QChar(0x2026));
    qsizetype start = tailFrom(width - metrics.horizontalAdvance(ellipsis));
    // Never half a character: a cut inside a surrogate pair starts after it.
    if (start < text.size() && text.at(start).isLowSurrogate())
        ++start;
    return ellipsis + text.mid(start);
}
