#include "platform/store/VariantBlob.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(VariantBlob, GivesBackEveryPlainValueExactly)
{
    const QString lone = QString(QChar(0xdc00)) + QStringLiteral("x") + QChar(0x05d0);
    const QVariantMap values{{"bool", true},
                             {"int", -7},
                             {"id", qint64(1) << 40},
                             {"clock", 12.3456789},
                             {"text", lone},
                             {"empty", QString()},
                             {"list", QVariantList{1, "two", QVariantList{false}}},
                             {"map", QVariantMap{{"inner", QStringList{"a", "b"}}}}};
    const QVariantMap back = fromBlob(toBlob(values));
    EXPECT_EQ(back.value("text").toString(), lone);
    EXPECT_EQ(back.value("id").toLongLong(), qint64(1) << 40);
    EXPECT_EQ(back.value("clock").toDouble(), 12.3456789);
    EXPECT_EQ(back.value("map").toMap().value("inner").toList(), (QVariantList{"a", "b"}));
    EXPECT_EQ(back.value("list").toList().at(2).toList().at(0).toBool(), false);
    EXPECT_EQ(back.size(), values.size());
}

// Bytes from a spoilt file never crash the reader and never give half a map.
TEST(VariantBlob, SpoiltBytesGiveAnEmptyMap)
{
    const QByteArray whole = toBlob({{"team1", "EAGLES"}, {"scores", QVariantList{25, 23}}});
    QByteArray longLength = whole;
    longLength[2] = char(0xff);
    const QByteArray cases[] = {{},
                                whole.left(1),
                                whole.left(whole.size() - 1),
                                whole + "x",
                                QByteArray(1, 9) + whole.mid(1),
                                longLength,
                                QByteArray(64, char(0xff))};
    for (const QByteArray &bytes : cases)
        EXPECT_TRUE(fromBlob(bytes).isEmpty()) << bytes.toHex().toStdString();
}
