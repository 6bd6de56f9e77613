#pragma once

#include "platform/store/JournalEntry.h"

#include <QString>
#include <QVariantMap>

#include <vector>

// What a match read back from the store may hold. A damaged file can give back numbers that no
// match reaches (a score of 2,147,483,647 overflows on the next point), so a match whose keys,
// screen picture or events hold one is damaged: it is not resumed, and nothing is computed with it.
namespace StoredMatch {

// Empty when every value of the keys, of the screen's picture and of the events is one a match
// can have; else the first that is not, named in a few words.
QString damageOf(const QVariantMap &keys, const QVariantMap &screen,
                 const std::vector<JournalEntry> &events);

} // namespace StoredMatch
