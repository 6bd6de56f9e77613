#pragma once

#include <QByteArray>
#include <QSet>

// Qt 6.4's PDF writer gives a reader no text for glyphs of characters beyond the first plane
// (emoji, mathematical letters): its map from each embedded glyph to its text covers only the
// first plane. This completes the maps of a PDF that writer made, for the given characters: each
// embedded glyph whose outline is that of one of them in a font of the given families gets the
// character, in an update appended to the file (the PDF's own way to amend it).
QByteArray withTextOfWideCharacters(const QByteArray &pdf, const QSet<char32_t> &characters,
                                    const QStringList &families);
