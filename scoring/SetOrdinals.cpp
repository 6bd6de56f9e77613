/*
 * Turns a set's number into its translated ordinal.
 */
#include "scoring/SetOrdinals.h"

#include <QCoreApplication>

#include <array>

QString SetOrdinals::of(int set)
{
    // The macro only marks the literals for translation; the lookup happens at each call, so it
    // follows the installed language.
    static constexpr std::array<const char *, 5> names{
        QT_TRANSLATE_NOOP("SetOrdinals", "1st"), QT_TRANSLATE_NOOP("SetOrdinals", "2nd"),
        QT_TRANSLATE_NOOP("SetOrdinals", "3rd"), QT_TRANSLATE_NOOP("SetOrdinals", "4th"),
        QT_TRANSLATE_NOOP("SetOrdinals", "5th")};
    if (set < 1 || set > int(names.size()))
        return QCoreApplication::translate("SetOrdinals", "%1th").arg(set);
    return QCoreApplication::translate("SetOrdinals", names.at(std::size_t(set - 1)));
}
