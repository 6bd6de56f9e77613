#include "platform/widgets/AcrossFit.h"

#include <QFont>
#include <QHash>
#include <QTextLayout>

#include <algorithm>

namespace {

struct Fitting
{
    QString shape;
    QString family;
    bool bold;
    int largest;
    int smallest;
    qreal width;

    bool operator==(const Fitting &) const = default;
};

size_t qHash(const Fitting &fitting, size_t seed = 0)
{
    return qHashMulti(seed, fitting.shape, fitting.family, fitting.bold, fitting.largest,
                      fitting.smallest, fitting.width);
}

QFont fontOf(const QString &family, bool bold, int pixelSize)
{
    QFont font(family);
    font.setBold(bold);
    font.setPixelSize(pixelSize);
    return font;
}

// The width of the line as a text item lays it out: one line, unwrapped, in design metrics.
qreal naturalWidth(const QString &text, const QFont &font, qreal width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    layout.endLayout();
    return line.naturalTextWidth();
}

// Whether every digit, alone and beside any other, takes the same advance: then a line's width
// depends on its count of digits, not on which they are.
bool digitsTakeOneAdvance(const QString &family, bool bold)
{
    static QHash<std::pair<QString, bool>, bool> known;
    const std::pair key{family, bold};
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    const QFont font = fontOf(family, bold, 100);
    const qreal one = naturalWidth(QStringLiteral("0"), font, 1e6);
    bool same = true;
    for (char16_t first = u'0'; same && first <= u'9'; ++first) {
        for (char16_t second = u'0'; same && second <= u'9'; ++second)
            same = naturalWidth(QString(QChar(first)) + QChar(second), font, 1e6) == 2 * one;
    }
    known.insert(key, same);
    return same;
}

int searched(const QString &text, const QString &family, bool bold, int largest, int smallest,
             qreal width)
{
    const auto fits = [&](int size) {
        return naturalWidth(text, fontOf(family, bold, size), width) <= width;
    };
    if (fits(largest))
        return largest;
    // The largest size that fits lies in [low, high): low fits (or is the smallest), high does not.
    int low = smallest;
    int high = largest;
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

} // namespace

int AcrossFit::pixelSize(const QString &text, const QString &family, bool bold, int largest,
                         int smallest, qreal width)
{
    smallest = std::min(smallest, largest);
    if (text.isEmpty() || width <= 0)
        return largest;
    QString shape = text;
    if (digitsTakeOneAdvance(family, bold))
        std::replace_if(
            shape.begin(), shape.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }, u'0');

    static QHash<Fitting, int> sizes;
    const Fitting key{shape, family, bold, largest, smallest, width};
    if (const auto found = sizes.constFind(key); found != sizes.cend())
        return *found;
    // Scores, a few shapes each; any other text is bounded by starting over.
    if (sizes.size() >= 256)
        sizes.clear();
    const int size = searched(text, family, bold, largest, smallest, width);
    sizes.insert(key, size);
    return size;
}
