#include "platform/widgets/TextTail.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

const QString ellipsis(QChar(0x2026));

QFont roboto()
{
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(36);
    return font;
}

} // namespace

TEST(TextTail, IsTheWholeLineWhileItFitsAndTheNewestPartAfterAnEllipsisOnceItDoesNot)
{
    const QFontMetricsF metrics(roboto());
    const QString line = QStringLiteral(" 1 - 2 3 - 4");
    const qreal lineWidth = metrics.horizontalAdvance(line);
    EXPECT_EQ(tailThatFits(QString(), roboto(), 10), QString());
    EXPECT_EQ(tailThatFits(line, roboto(), lineWidth + 1), line);

    QString longLine;
    for (int point = 1; point <= 300; ++point)
        longLine += QStringLiteral(" %1").arg(point);
    const QString tail = tailThatFits(longLine, roboto(), lineWidth);
    ASSERT_TRUE(tail.startsWith(ellipsis));
    EXPECT_TRUE(longLine.endsWith(tail.mid(1)));
    EXPECT_LE(metrics.horizontalAdvance(tail), lineWidth);
    // One character more would not have fitted.
    const QString longer = ellipsis + longLine.right(tail.size());
    EXPECT_GT(metrics.horizontalAdvance(longer), lineWidth);
    // No room at all: only the ellipsis.
    EXPECT_EQ(tailThatFits(longLine, roboto(), 1), ellipsis);
}

TEST(TextTail, NeverStartsInsideASurrogatePair)
{
    const QString faces = QString::fromUtf8("\U0001F600\U0001F601\U0001F602\U0001F603\U0001F604");
    for (qreal width = 1; width < 400; width += 7) {
        const QString tail = tailThatFits(faces, roboto(), width);
        const bool cut = tail.startsWith(ellipsis);
        EXPECT_FALSE(cut && tail.size() > 1 && tail.at(1).isLowSurrogate()) << "at width " << width;
    }
}
