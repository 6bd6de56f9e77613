#include "platform/store/VariantBlob.h"

#include <QDataStream>
#include <QIODevice>

namespace {

constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_4;

} // namespace

QByteArray toBlob(const QVariantMap &values)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(streamVersion);
    out << values;
    return bytes;
}

QVariantMap fromBlob(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(streamVersion);
    QVariantMap values;
    in >> values;
    return in.status() == QDataStream::Ok ? values : QVariantMap{};
}
