#pragma once

#include <QStringList>

// Text as UTF-8 and a strict JSON reader can hold it: each lone UTF-16 surrogate (a name cut in
// the middle of an emoji) becomes U+FFFD, the replacement character, as a decoder of bad UTF-8
// gives; everything else is kept unit for unit. Both text exports write names through it, so
// that the CSV and the JSON read back the same.
QString wellFormed(const QString &text);

// Text as one printed line, well-formed: a tab, a line break or a NUL inside a name would
// otherwise spill it over the lines around it.
QString oneLine(const QString &text);

// A name or a line-up entry inside a composed line, kept in its own direction: a right-to-left
// override in one name flips none of the text around it.
QString isolated(const QString &text);
// Entries, each isolated, joined by the separator.
QString isolatedEntries(const QStringList &entries, const QString &separator);
