#include "platform/store/VariantBlob.h"

#include <QDataStream>
#include <QIODevice>

namespace {

// Each value is a tag and its bytes, in QDataStream's fixed encodings. Written by hand rather than
// through QVariant's own streaming, which looks each type up by name and costs several times more
// in a frame's commit.
enum Tag : quint8 { Null, Bool, Int, Int64, Real, Text, List, Map };

constexpr quint8 formatVersion = 1;

void write(QDataStream &out, const QVariant &value);

void writeMap(QDataStream &out, const QVariantMap &values)
{
    out << quint32(values.size());
    for (auto it = values.begin(); it != values.end(); ++it) {
        out << it.key();
        write(out, it.value());
    }
}

void write(QDataStream &out, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        out << quint8(Bool) << value.toBool();
        return;
    case QMetaType::Int:
        out << quint8(Int) << qint32(value.toInt());
        return;
    case QMetaType::LongLong:
        out << quint8(Int64) << value.toLongLong();
        return;
    case QMetaType::Double:
        out << quint8(Real) << value.toDouble();
        return;
    case QMetaType::QString:
        out << quint8(Text) << value.toString();
        return;
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        const QVariantList items = value.toList();
        out << quint8(List) << quint32(items.size());
        for (const QVariant &item : items)
            write(out, item);
        return;
    }
    case QMetaType::QVariantMap:
        out << quint8(Map);
        writeMap(out, value.toMap());
        return;
    default:
        out << quint8(Null);
    }
}

QVariant read(QDataStream &in);

QVariantMap readMap(QDataStream &in)
{
    quint32 size = 0;
    in >> size;
    QVariantMap values;
    for (quint32 index = 0; index < size && in.status() == QDataStream::Ok; ++index) {
        QString key;
        in >> key;
        values.insert(key, read(in));
    }
    return values;
}

QVariant read(QDataStream &in)
{
    quint8 tag = Null;
    in >> tag;
    switch (tag) {
    case Bool: {
        bool value = false;
        in >> value;
        return value;
    }
    case Int: {
        qint32 value = 0;
        in >> value;
        return int(value);
    }
    case Int64: {
        qint64 value = 0;
        in >> value;
        return value;
    }
    case Real: {
        double value = 0;
        in >> value;
        return value;
    }
    case Text: {
        QString value;
        in >> value;
        return value;
    }
    case List: {
        quint32 size = 0;
        in >> size;
        QVariantList items;
        for (quint32 index = 0; index < size && in.status() == QDataStream::Ok; ++index)
            items.append(read(in));
        return items;
    }
    case Map:
        return readMap(in);
    case Null:
        return {};
    default:
        in.setStatus(QDataStream::ReadCorruptData);
        return {};
    }
}

} // namespace

QByteArray toBlob(const QVariantMap &values)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << formatVersion;
    writeMap(out, values);
    return bytes;
}

QVariantMap fromBlob(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint8 version = 0;
    in >> version;
    if (version != formatVersion)
        return {};
    QVariantMap values = readMap(in);
    return in.status() == QDataStream::Ok && in.atEnd() ? values : QVariantMap{};
}
