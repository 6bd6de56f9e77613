#include "platform/widgets/AcrossFit.h"

#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int largest = 395;
constexpr int smallest = 36;

// A text item that searches its own size across its width: the size the lookup must give.
class FittingText
{
public:
    FittingText()
    {
        QQmlComponent component(&engine_);
        component.setData("import QtQuick\n"
                          "Text { height: 400; textFormat: Text.PlainText; elide: Text.ElideRight\n"
                          "  horizontalAlignment: Text.AlignHCenter\n"
                          "  verticalAlignment: Text.AlignVCenter\n"
                          "  fontSizeMode: Text.HorizontalFit; minimumPixelSize: 36\n"
                          "  font.family: \"Roboto\"; font.pixelSize: 395 }",
                          QUrl());
        item_.reset(qobject_cast<QQuickItem *>(component.create()));
    }

    int sizeFor(const QString &text, bool bold, qreal width)
    {
        QFont font = item_->property("font").value<QFont>();
        font.setBold(bold);
        item_->setProperty("font", font);
        item_->setWidth(width);
        item_->setProperty("text", text);
        return item_->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
    }

    bool made() const { return item_ != nullptr; }

private:
    QQmlEngine engine_;
    std::unique_ptr<QQuickItem> item_;
};

} // namespace

// Every score up to a thousand, at a box that takes three digits whole, one that shrinks two and
// one too narrow even for the smallest size; and words, whose letters are not one width each.
TEST(AcrossFit, GivesTheSizeATextItemFindsAcrossItsWidthForEveryScore)
{
    FittingText reference;
    ASSERT_TRUE(reference.made());
    // The boxes do make the text item search: down from the largest size, and down to the smallest.
    ASSERT_LT(reference.sizeFor("100", true, 504), largest);
    ASSERT_EQ(reference.sizeFor("100", true, 60), smallest);
    QStringList texts;
    for (int score = 0; score <= 1000; ++score)
        texts << QString::number(score);
    texts << "MMM"
          << "iii"
          << "WWWWWWWW"
          << "-" << QString();
    for (const bool bold : {true, false}) {
        for (const qreal width : {504.0, 300.0, 60.0}) {
            for (const QString &text : texts) {
                EXPECT_EQ(AcrossFit::pixelSize(text, "Roboto", bold, largest, smallest, width),
                          text.isEmpty() ? largest : reference.sizeFor(text, bold, width))
                    << text.toStdString() << (bold ? " bold" : "") << " across " << width;
            }
        }
    }
}

// A smallest size above the largest is the largest, as a text item takes it.
TEST(AcrossFit, NeverGoesAboveTheLargestSize)
{
    EXPECT_EQ(AcrossFit::pixelSize("1000", "Roboto", true, 40, 80, 60), 40);
    EXPECT_EQ(AcrossFit::pixelSize("7", "Roboto", true, 395, 36, 504), 395);
    EXPECT_EQ(AcrossFit::pixelSize("7", "Roboto", true, 395, 36, 0), 395);
}
