#include "tests/scoresheet/ExportedFiles.h"
#include "tests/scoring/ScoringFixture.h"

#include <QTemporaryDir>

namespace {

TEST_F(ScoringTest, ATechnicalTimeoutIsOnTheScoresheetInEveryExport)
{
    open({});
    run(*driver, "preference technicalTimeouts on");
    setScore(3, 7);
    pointFor(2);

    QTemporaryDir folder;
    for (const QString format : {"csv", "json", "pdf"})
        run(*driver, QStringLiteral("export %1 %2/sheet.%1").arg(format, folder.path()));
    const QJsonArray decisions =
        jsonFile(folder.filePath("sheet.json"))["sets"][0]["decisions"].toArray();
    ASSERT_EQ(decisions.size(), 1);
    EXPECT_EQ(decisions[0]["kind"], "technicalTimeout");
    EXPECT_EQ(decisions[0]["team"], QJsonValue());
    EXPECT_EQ(decisions[0]["facts"], QJsonObject());
    EXPECT_EQ(decisions[0]["scoreA"], 3);
    EXPECT_EQ(decisions[0]["scoreB"], 8);

    const QJsonArray rows = csvRows(folder.filePath("sheet.csv"));
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.last()[6], "Technical timeout");
    const QString pdf = pdfText(folder.filePath("sheet.pdf"));
    EXPECT_TRUE(pdf.contains("Technical timeout")) << pdf.toStdString();
}

} // namespace
