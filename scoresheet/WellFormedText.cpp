#include "scoresheet/WellFormedText.h"

QString wellFormed(const QString &text)
{
    QString sound = text;
    for (qsizetype index = 0; index < sound.size(); ++index) {
        const QChar unit = sound.at(index);
        if (!unit.isSurrogate())
            continue;
        if (unit.isHighSurrogate() && index + 1 < sound.size() &&
            sound.at(index + 1).isLowSurrogate()) {
            ++index;
            continue;
        }
        sound[index] = QChar::ReplacementCharacter;
    }
    return sound;
}

QString oneLine(const QString &text)
{
    QString line = wellFormed(text);
    for (QChar &unit : line) {
        if (unit.category() == QChar::Other_Control)
            unit = u' ';
    }
    return line;
}

QString isolated(const QString &text)
{
    return QChar(0x2068) + text + QChar(0x2069);
}

QString isolatedEntries(const QStringList &entries, const QString &separator)
{
    QStringList isolatedOnes;
    for (const QString &entry : entries)
        isolatedOnes.append(isolated(entry));
    return isolatedOnes.join(separator);
}
