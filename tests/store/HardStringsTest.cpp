#include "tests/support/HardStrings.h"
#include "tests/store/StoreKinds.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

QString keyFor(qsizetype index)
{
    return QStringLiteral("hard%1").arg(index);
}

void expectHolds(const Settings &store, const QStringList &texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i)
        EXPECT_EQ(store.getString(keyFor(i)), texts[i]) << "entry " << i;
}

class HardStrings : public testing::TestWithParam<StoreKind>
{
};

TEST_P(HardStrings, EveryTextComesBackExactlyAlsoAfterReopening)
{
    const QStringList texts = hardStrings();
    ASSERT_FALSE(texts.isEmpty());

    const auto harness = GetParam().make();
    for (qsizetype i = 0; i < texts.size(); ++i)
        harness->store().setString(keyFor(i), texts[i]);
    expectHolds(harness->store(), texts);
    if (!harness->reopen())
        return;
    SCOPED_TRACE("after reopening");
    expectHolds(harness->store(), texts);
}

INSTANTIATE_TEST_SUITE_P(, HardStrings, testing::ValuesIn(storeKinds()),
                         [](const auto &info) { return info.param.name; });

} // namespace
