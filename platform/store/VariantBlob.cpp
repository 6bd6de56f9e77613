#include "platform/store/VariantBlob.h"

#include <QtEndian>

#include <cstring>

namespace {

// Each value is a tag byte and its bytes, little-endian; a text is its length in UTF-16 units
// and the units. Written straight into the bytes: QVariant's own streaming looks each type up by
// name and a QDataStream goes through a device for every value, several times the cost in a
// frame's commit.
enum Tag : char { Null, False, True, Int, Int64, Real, Text, List, Map };

constexpr char formatVersion = 1;

class Writer
{
public:
    QByteArray bytes{1, formatVersion};

    void tag(Tag tag) { bytes.append(tag); }
    template <typename T> void number(T value)
    {
        const T little = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
    }
    void text(const QString &value)
    {
        number(quint32(value.size()));
        bytes.append(reinterpret_cast<const char *>(value.utf16()),
                     value.size() * qsizetype(sizeof(char16_t)));
    }
    void map(const QVariantMap &values)
    {
        number(quint32(values.size()));
        for (auto it = values.begin(); it != values.end(); ++it) {
            text(it.key());
            value(it.value());
        }
    }
    void value(const QVariant &value)
    {
        switch (value.typeId()) {
        case QMetaType::Bool:
            return tag(value.toBool() ? True : False);
        case QMetaType::Int:
            tag(Int);
            return number(qint32(value.toInt()));
        case QMetaType::LongLong:
            tag(Int64);
            return number(value.toLongLong());
        case QMetaType::Double: {
            tag(Real);
            const double real = value.toDouble();
            quint64 bits = 0;
            std::memcpy(&bits, &real, sizeof bits);
            return number(bits);
        }
        case QMetaType::QString:
            tag(Text);
            return text(value.toString());
        case QMetaType::QStringList:
        case QMetaType::QVariantList: {
            const QVariantList items = value.toList();
            tag(List);
            number(quint32(items.size()));
            for (const QVariant &item : items)
                this->value(item);
            return;
        }
        case QMetaType::QVariantMap:
            tag(Map);
            return map(value.toMap());
        default:
            return tag(Null);
        }
    }
};

// Reads what Writer wrote; any byte out of place or out of range spoils the whole read.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes) : m_bytes(bytes) {}

    bool spoilt = false;
    bool atEnd() const { return m_at == m_bytes.size(); }

    char byte()
    {
        if (!have(1))
            return Null;
        return m_bytes[m_at++];
    }
    template <typename T> T number()
    {
        T little{};
        if (!have(sizeof little))
            return T{};
        std::memcpy(&little, m_bytes.constData() + m_at, sizeof little);
        m_at += qsizetype(sizeof little);
        return qFromLittleEndian(little);
    }
    QString text()
    {
        const auto units = qsizetype(number<quint32>());
        if (!have(units * qsizetype(sizeof(char16_t))))
            return {};
        QString value(units, Qt::Uninitialized);
        std::memcpy(value.data(), m_bytes.constData() + m_at,
                    std::size_t(units) * sizeof(char16_t));
        m_at += units * qsizetype(sizeof(char16_t));
        return value;
    }
    QVariantMap map()
    {
        QVariantMap values;
        for (quint32 count = number<quint32>(); count > 0 && !spoilt; --count) {
            const QString key = text();
            values.insert(key, value());
        }
        return values;
    }
    QVariant value()
    {
        switch (byte()) {
        case Null:
            return {};
        case False:
            return false;
        case True:
            return true;
        case Int:
            return int(number<qint32>());
        case Int64:
            return number<qint64>();
        case Real: {
            const quint64 bits = number<quint64>();
            double real = 0;
            std::memcpy(&real, &bits, sizeof real);
            return real;
        }
        case Text:
            return text();
        case List: {
            QVariantList items;
            for (quint32 count = number<quint32>(); count > 0 && !spoilt; --count)
                items.append(value());
            return items;
        }
        case Map:
            return map();
        default:
            spoilt = true;
            return {};
        }
    }

private:
    bool have(qsizetype count)
    {
        if (count < 0 || m_bytes.size() - m_at < count)
            spoilt = true;
        return !spoilt;
    }

    const QByteArray &m_bytes;
    qsizetype m_at = 0;
};

} // namespace

QByteArray toBlob(const QVariantMap &values)
{
    Writer writer;
    writer.map(values);
    return writer.bytes;
}

QVariantMap fromBlob(const QByteArray &bytes)
{
    Reader reader(bytes);
    if (reader.byte() != formatVersion)
        return {};
    QVariantMap values = reader.map();
    return reader.spoilt || !reader.atEnd() ? QVariantMap{} : values;
}
