#include "scoring/SetOrdinals.h"

#include <array>

QString SetOrdinals::of(int set)
{
    static const std::array<QString, 5> names{QStringLiteral("1st"), QStringLiteral("2nd"),
                                              QStringLiteral("3rd"), QStringLiteral("4th"),
                                              QStringLiteral("5th")};
    if (set < 1 || set > int(names.size()))
        return QString::number(set) + QStringLiteral("th");
    return names.at(std::size_t(set - 1));
}
