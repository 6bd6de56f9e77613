#pragma once

#include <QString>

// The rules' and the desk's sentences in the scorer's language. The rules write them in English,
// which is what the journal keeps and the code compares; a sentence is translated only where it
// is shown, by the pattern it was made from, with each name, number and phrase in it put back (a
// phrase translated too). A sentence of no known pattern is shown as it is.
QString shownSentence(const QString &english);
