#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Lets GoogleTest show strings in its messages; the length tells apart what UTF-8 cannot show.
inline void PrintTo(const QString &value, std::ostream *out)
{
    *out << '"' << value.toStdString() << "\" (" << value.size() << " units)";
}

inline void PrintTo(const QStringList &values, std::ostream *out)
{
    *out << '[';
    for (const QString &value : values) {
        PrintTo(value, out);
        *out << ' ';
    }
    *out << ']';
}
