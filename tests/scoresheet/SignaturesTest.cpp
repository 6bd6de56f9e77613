#include "platform/qr/QrSymbol.h"
#include "state/SceneNames.h"
#include "tests/journal/MatchPlayer.h"
#include "tests/scoresheet/ExportedFiles.h"
#include "tests/support/MatchSetUp.h"
#include "tests/support/SetUpSteps.h"
#include "tests/support/TestScenes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>

namespace {

// The QR code printed on the page under its "SEAL" title, module by module: true for dark, as
// read from the page rendered at 300 dpi; empty when there is none.
std::vector<std::vector<bool>> printedCode(const QString &pdf, int page, int size)
{
    constexpr double dotsPerMm = 300 / 25.4;
    const std::vector<PdfWord> words = pdfWords(pdf, page);
    const auto title = std::find_if(words.begin(), words.end(),
                                    [](const PdfWord &word) { return word.text == "SEAL"; });
    if (title == words.end())
        return {};
    const QImage picture = pdfPicture(pdf, page, 300).convertToFormat(QImage::Format_Grayscale8);
    // The dark modules' extent, left of the printed hash: the finder squares span the symbol.
    const int left = int(title->box.left() * 300 / 72 - dotsPerMm);
    const int right = left + int(30 * dotsPerMm);
    const int top = int(title->box.bottom() * 300 / 72 + dotsPerMm);
    const int bottom = top + int(30 * dotsPerMm);
    QRect dark;
    for (int y = top; y < std::min(bottom, picture.height()); ++y)
        for (int x = left; x < std::min(right, picture.width()); ++x)
            if (qGray(picture.pixel(x, y)) < 128)
                dark |= QRect(x, y, 1, 1);
    if (dark.isEmpty())
        return {};
    const double module = double(dark.width()) / size;
    const auto side = static_cast<std::size_t>(size);
    std::vector<std::vector<bool>> modules(side, std::vector<bool>(side));
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
            modules[std::size_t(row)][std::size_t(column)] =
                qGray(picture.pixel(dark.left() + int((column + 0.5) * module),
                                    dark.top() + int((row + 0.5) * module))) < 128;
    return modules;
}

QString refusalOf(SceneDriver &driver, const QString &line)
{
    const QJsonObject answer = driver.execute(line);
    EXPECT_FALSE(answer["ok"].toBool()) << line.toStdString();
    return answer["error"].toString();
}

} // namespace

TEST(SignaturesTest, TheApprovalInOrderClosesTheMatchWhichThenRefusesEveryNewEvent)
{
    auto driver = driverOn(SceneName::Splash);
    openMatch(*driver, MatchFormat{1, 25});
    EXPECT_TRUE(run(*driver, "sign captainA")["ok"].toBool()) << "before the match";
    EXPECT_EQ(refusalOf(*driver, "sign scorer"), "This signature comes after the match.");
    EXPECT_EQ(refusalOf(*driver, "sign captainA"), "This signature is given already.");
    EXPECT_EQ(refusalOf(*driver, "sign umpire"), "No one signs as umpire.");
    MatchPlayer player(3, [&driver]() -> SceneDriver & { return *driver; });
    while (player.step()) {
    }

    EXPECT_EQ(refusalOf(*driver, "sign referee1"),
              "The scorer signs first, then the 2nd referee, then the 1st referee.");
    run(*driver, "sign captainBAfter protest");
    run(*driver, "sign scorer");
    EXPECT_FALSE(run(*driver, "sign referee2")["closed"].toBool());
    EXPECT_TRUE(run(*driver, "sign referee1")["closed"].toBool());
    const QJsonArray events = run(*driver, "journal")["events"].toArray();
    ASSERT_GE(events.size(), 6);
    EXPECT_EQ(events.last()["role"], "referee1");
    EXPECT_EQ(events.last()["sealed"], events[events.size() - 2]["hash"])
        << "the approval keeps the chain's last hash";

    for (const QString line : {"sign coachA", "sign captainAAfter", "sign scorer"})
        EXPECT_EQ(refusalOf(*driver, line), "The match is closed: its approval is signed.");
    EXPECT_EQ(run(*driver, "journal")["events"].toArray().size(), events.size());
    EXPECT_TRUE(run(*driver, "matches")["matches"][0]["approved"].toBool()) << "for the history";

    QTemporaryDir folder;
    run(*driver, QStringLiteral("export json %1/sheet.json").arg(folder.path()));
    run(*driver, QStringLiteral("export pdf %1/sheet.pdf").arg(folder.path()));
    EXPECT_TRUE(run(*driver, "verify " + folder.filePath("sheet.json"))["ok"].toBool());
    const QString text = pdfText(folder.filePath("sheet.pdf"));
    EXPECT_TRUE(text.contains("Captain B signed under protest"));
    const QString sealed = events.last()["sealed"].toString();
    EXPECT_TRUE(text.contains(sealed)) << "the seal printed";
    EXPECT_TRUE(text.contains(sealed.mid(0, 16) + "\n" + sealed.mid(16, 16)))
        << "beside its QR code, in lines of 16";

    // The approval page's QR code reads as the seal's, module for module.
    const QrSymbol symbol = QrSymbol::of(sealed);
    ASSERT_GT(symbol.size(), 20);
    const int approvalPage = pdfPages(folder.filePath("sheet.pdf")) - 1;
    const std::vector<std::vector<bool>> printed =
        printedCode(folder.filePath("sheet.pdf"), approvalPage, symbol.size());
    ASSERT_EQ(int(printed.size()), symbol.size());
    int wrong = 0;
    for (int row = 0; row < symbol.size(); ++row)
        for (int column = 0; column < symbol.size(); ++column)
            wrong += printed[std::size_t(row)][std::size_t(column)] != symbol.isDark(row, column);
    EXPECT_EQ(wrong, 0);
}
