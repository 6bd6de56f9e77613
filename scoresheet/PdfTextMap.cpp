#include "scoresheet/PdfTextMap.h"

#include <QFont>
#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QtEndian>

#include <cmath>
#include <optional>

namespace {

// Outlines are compared at this size, in the fonts' own units, unhinted.
constexpr qreal outlineSize = 1000;
constexpr qreal outlineTolerance = 12;

// The objects of a PDF as Qt writes them: "N 0 obj", a dictionary, maybe a stream, "endobj".
class PdfObjects
{
public:
    explicit PdfObjects(const QByteArray &pdf) : pdf_(pdf)
    {
        static const QRegularExpression header(QStringLiteral("(?:^|\\n)(\\d+) 0 obj\\n"));
        const QString text = QString::fromLatin1(pdf);
        for (auto match = header.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            starts_.insert(found.captured(1).toInt(), found.capturedEnd());
        }
    }

    // The object's text up to its stream or its end.
    QByteArray dictionary(int number) const
    {
        const qsizetype start = starts_.value(number, -1);
        if (start < 0)
            return {};
        const qsizetype end = pdf_.indexOf("endobj", start);
        const qsizetype stream = pdf_.indexOf("stream\n", start);
        return pdf_.mid(start, (stream >= 0 && stream < end ? stream : end) - start);
    }

    // The number after the key: a direct integer, or that of the object it refers to.
    std::optional<int> number(const QByteArray &dictionary, const QByteArray &key) const
    {
        static const QRegularExpression value(QStringLiteral("^\\s*(\\d+)(\\s+0\\s+R)?"));
        const qsizetype at = dictionary.indexOf(key + ' ');
        if (at < 0)
            return std::nullopt;
        const QRegularExpressionMatch found =
            value.match(QString::fromLatin1(dictionary.mid(at + key.size())));
        if (!found.hasMatch())
            return std::nullopt;
        const int number = found.captured(1).toInt();
        if (found.captured(2).isEmpty())
            return number;
        bool isNumber = false;
        const int direct = this->dictionary(number).trimmed().toInt(&isNumber);
        return isNumber ? std::optional<int>(direct) : std::nullopt;
    }

    // The object that the key refers to ("/Key N 0 R" or "/Key [N 0 R]").
    std::optional<int> reference(const QByteArray &dictionary, const QByteArray &key) const
    {
        static const QRegularExpression value(QStringLiteral("^\\s*\\[?\\s*(\\d+)\\s+0\\s+R"));
        const qsizetype at = dictionary.indexOf(key + ' ');
        if (at < 0)
            return std::nullopt;
        const QRegularExpressionMatch found =
            value.match(QString::fromLatin1(dictionary.mid(at + key.size())));
        return found.hasMatch() ? std::optional<int>(found.captured(1).toInt()) : std::nullopt;
    }

    QByteArray stream(int number) const
    {
        const QByteArray head = dictionary(number);
        const std::optional<int> length = this->number(head, "/Length");
        const qsizetype start = starts_.value(number, -1);
        if (!length || start < 0)
            return {};
        return pdf_.mid(start + head.size() + 7, *length);
    }

    QList<int> numbers() const { return starts_.keys(); }

private:
    const QByteArray &pdf_;
    QHash<int, qsizetype> starts_;
};

QRawFont unhinted(QRawFont font)
{
    font.setPixelSize(outlineSize);
    return font;
}

using Outlines = QList<std::pair<char32_t, QPainterPath>>;

// The same outline, as a font and its subset give it: the installed font's points may come hinted
// (the system's font settings win over the preference), the subset's not, so they agree in their
// elements and within about a hundredth of the em; the outlines compared are only those of the few
// characters the sheet drew beyond the first plane.
bool sameOutline(const QPainterPath &one, const QPainterPath &other)
{
    if (one.elementCount() != other.elementCount())
        return false;
    for (int index = 0; index < one.elementCount(); ++index) {
        const QPainterPath::Element a = one.elementAt(index);
        const QPainterPath::Element b = other.elementAt(index);
        if (a.type != b.type || std::abs(a.x - b.x) > outlineTolerance ||
            std::abs(a.y - b.y) > outlineTolerance)
            return false;
    }
    return true;
}

// How each character is drawn in each of the families that has it.
Outlines outlinesOf(const QSet<char32_t> &characters, const QStringList &families)
{
    Outlines outlines;
    for (const QString &family : families) {
        QFont face(family);
        face.setHintingPreference(QFont::PreferNoHinting);
        const QRawFont font = unhinted(QRawFont::fromFont(face));
        for (const char32_t character : characters) {
            const QList<quint32> glyphs =
                font.glyphIndexesForString(QString::fromUcs4(&character, 1));
            if (glyphs.size() == 1 && glyphs[0] != 0)
                outlines.append({character, font.pathForGlyph(glyphs[0])});
        }
    }
    return outlines;
}

// The glyphs of the embedded font that draw one of the characters, by their outlines.
QHash<int, char32_t> glyphTexts(const QRawFont &embedded, const Outlines &outlines)
{
    QHash<int, char32_t> texts;
    const int glyphCount =
        qFromBigEndian<quint16>(embedded.fontTable("maxp").mid(4, 2).constData());
    for (int glyph = 1; glyph < glyphCount; ++glyph) {
        const QPainterPath path = embedded.pathForGlyph(quint32(glyph));
        if (path.isEmpty())
            continue;
        for (const auto &[character, outline] : outlines) {
            if (sameOutline(outline, path)) {
                texts.insert(glyph, character);
                break;
            }
        }
    }
    return texts;
}

QByteArray utf16Hex(char32_t character)
{
    const QString text = QString::fromUcs4(&character, 1);
    QByteArray hex;
    for (const QChar unit : text)
        hex += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex;
}

// The map with an entry more for each glyph found.
QByteArray completedMap(QByteArray map, const QHash<int, char32_t> &texts)
{
    QByteArray entries;
    int inBlock = 0;
    QByteArray block;
    const auto flush = [&] {
        if (inBlock > 0)
            entries += QByteArray::number(inBlock) + " beginbfchar\n" + block + "endbfchar\n";
        block.clear();
        inBlock = 0;
    };
    for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
        block += '<' + QByteArray::number(text.key(), 16).rightJustified(4, '0').toUpper() + "> <" +
                 utf16Hex(text.value()) + ">\n";
        // A map's block holds at most 100 entries.
        if (++inBlock == 100)
            flush();
    }
    flush();
    const qsizetype end = map.indexOf("endcmap");
    return end < 0 ? QByteArray() : map.insert(end, entries);
}

} // namespace

QByteArray withTextOfWideCharacters(const QByteArray &pdf, const QSet<char32_t> &characters,
                                    const QStringList &families)
{
    if (characters.isEmpty())
        return pdf;
    const PdfObjects objects(pdf);
    const Outlines outlines = outlinesOf(characters, families);
    QList<std::pair<int, QByteArray>> maps;
    for (const int number : objects.numbers()) {
        const QByteArray font = objects.dictionary(number);
        if (!font.contains("/Subtype /Type0"))
            continue;
        const std::optional<int> descendant = objects.reference(font, "/DescendantFonts");
        const std::optional<int> map = objects.reference(font, "/ToUnicode");
        if (!descendant || !map)
            continue;
        const std::optional<int> descriptor =
            objects.reference(objects.dictionary(*descendant), "/FontDescriptor");
        const QByteArray descriptorText = descriptor ? objects.dictionary(*descriptor) : "";
        const std::optional<int> file = objects.reference(descriptorText, "/FontFile2");
        if (!file)
            continue;
        const std::optional<int> size = objects.number(objects.dictionary(*file), "/Length1");
        if (!size)
            continue;
        QByteArray compressed(4, '\0');
        qToBigEndian<quint32>(quint32(*size), compressed.data());
        const QRawFont embedded(qUncompress(compressed + objects.stream(*file)), outlineSize,
                                QFont::PreferNoHinting);
        if (!embedded.isValid())
            continue;
        const QHash<int, char32_t> texts = glyphTexts(embedded, outlines);
        if (texts.isEmpty())
            continue;
        const QByteArray completed = completedMap(objects.stream(*map), texts);
        if (!completed.isEmpty())
            maps.append({*map, completed});
    }
    if (maps.isEmpty())
        return pdf;

    // The update: the new maps, a cross-reference section for them and a trailer pointing back.
    static const QRegularExpression trailer(
        QStringLiteral("trailer\\s*<<(.*)>>\\s*startxref\\s*(\\d+)\\s*%%EOF\\s*$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch last = trailer.match(QString::fromLatin1(pdf.right(1024)));
    if (!last.hasMatch())
        return pdf;
    QByteArray updated = pdf;
    if (!updated.endsWith('\n'))
        updated += '\n';
    QByteArray references = "xref\n";
    for (const auto &[number, map] : maps) {
        references += QByteArray::number(number) + " 1\n" +
                      QByteArray::number(updated.size()).rightJustified(10, '0') + " 00000 n \n";
        updated += QByteArray::number(number) + " 0 obj\n<< /Length " +
                   QByteArray::number(map.size()) + " >>\nstream\n" + map + "\nendstream\nendobj\n";
    }
    const qsizetype referencesAt = updated.size();
    updated += references + "trailer\n<<" + last.captured(1).toLatin1() + " /Prev " +
               last.captured(2).toLatin1() + " >>\nstartxref\n" + QByteArray::number(referencesAt) +
               "\n%%EOF\n";
    return updated;
}
