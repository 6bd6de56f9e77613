#include "records/ExportName.h"

#include "scoresheet/Scoresheet.h"

#include <QDateTime>

namespace {

// Letters, digits, marks, spaces and a few plain signs stay; the rest (slashes, controls, format
// characters, a lone surrogate, signs that are special on some file system) goes. A name that
// leaves nothing is "team".
QString safeName(const QString &name)
{
    static const QString keptSigns = QStringLiteral(" -_'()&+,.!");
    QString kept;
    for (qsizetype index = 0; index < name.size(); ++index) {
        const QChar unit = name.at(index);
        if (unit.isHighSurrogate() && index + 1 < name.size() &&
            name.at(index + 1).isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(unit, name.at(index + 1));
            if (QChar::isLetterOrNumber(code) || QChar::isMark(code))
                kept += name.mid(index, 2);
            ++index;
            continue;
        }
        if (unit.isLetterOrNumber() || unit.isMark() || keptSigns.contains(unit))
            kept += unit;
        else if (unit.isSpace())
            kept += u' ';
    }
    kept = kept.simplified();
    while (kept.startsWith(u'.') || kept.startsWith(u'-'))
        kept.remove(0, 1);
    constexpr qsizetype longest = 40;
    if (kept.size() > longest)
        kept.truncate(kept.at(longest - 1).isHighSurrogate() ? longest - 1 : longest);
    kept = kept.trimmed();
    return kept.isEmpty() ? QStringLiteral("team") : kept;
}

} // namespace

QString teamFileName(const QString &teamName, const QString &extension)
{
    return safeName(teamName) + u'.' + extension;
}

QString exportFileName(const Scoresheet &sheet, const QString &extension)
{
    const QDateTime started = QDateTime::fromString(sheet.start, Qt::ISODateWithMs);
    const QString when = started.isValid() ? started.toString(QStringLiteral("yyyy-MM-dd HHmm"))
                                           : QStringLiteral("match %1").arg(sheet.match);
    return QStringLiteral("%1 %2 - %3.%4")
        .arg(when, safeName(sheet.teams[0].name), safeName(sheet.teams[1].name), extension);
}
