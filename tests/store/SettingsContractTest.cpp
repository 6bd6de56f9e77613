#include "tests/store/StoreKinds.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Content = std::vector<std::pair<QString, SettingValue>>;

struct ContractCase
{
    std::string name;
    std::function<void(Settings &)> write;
    Content expected; // the whole store afterwards, in key order
};

void PrintTo(const ContractCase &testCase, std::ostream *out)
{
    *out << testCase.name;
}

ContractCase stringCase(std::string name, const QString &value)
{
    return {std::move(name),
            [value](Settings &store) { store.setString(u"name"_s, value); },
            {{u"name"_s, value}}};
}

std::vector<ContractCase> contractCases()
{
    const QString nulKey = u"a\0b"_s;
    return {
        {"NothingWritten", [](Settings &) {}, {}},
        {"IntsAtBothEnds",
         [](Settings &store) {
             store.setInt(u"low"_s, INT_MIN);
             store.setInt(u"high"_s, INT_MAX);
             store.setInt(u"zero"_s, 0);
         },
         {{u"high"_s, INT_MAX}, {u"low"_s, INT_MIN}, {u"zero"_s, 0}}},
        {"OverwriteKeepsTheLastValue",
         [](Settings &store) {
             store.setInt(u"serve"_s, 1);
             store.setInt(u"serve"_s, 2);
         },
         {{u"serve"_s, 2}}},
        {"StringReplacesInt",
         [](Settings &store) {
             store.setInt(u"k"_s, 5);
             store.setString(u"k"_s, u"five"_s);
         },
         {{u"k"_s, u"five"_s}}},
        {"IntReplacesString",
         [](Settings &store) {
             store.setString(u"k"_s, u"five"_s);
             store.setInt(u"k"_s, 5);
         },
         {{u"k"_s, 5}}},
        {"NumericStringStaysAString",
         [](Settings &store) { store.setString(u"k"_s, u"12"_s); },
         {{u"k"_s, u"12"_s}}},
        {"EmptyStringIsKept",
         [](Settings &store) { store.setString(u"k"_s, QString()); },
         {{u"k"_s, QString()}}},
        {"KeysComeBackSorted",
         [](Settings &store) {
             for (const QString &key : {u"b"_s, u"TeamAName2"_s, u"a"_s, u"TeamAName10"_s, u"B"_s})
                 store.setInt(key, 1);
         },
         {{u"B"_s, 1}, {u"TeamAName10"_s, 1}, {u"TeamAName2"_s, 1}, {u"a"_s, 1}, {u"b"_s, 1}}},
        {"UnusualKeysAreExact",
         [nulKey](Settings &store) {
             store.setInt(nulKey, 1);
             store.setInt(u"it's\"; --"_s, 2);
             store.setInt(QString(QChar(0xDC4D)), 3);
         },
         {{nulKey, 1}, {u"it's\"; --"_s, 2}, {QString(QChar(0xDC4D)), 3}}},
        {"DeleteAllRemovesEveryKey",
         [](Settings &store) {
             store.setInt(u"a"_s, 1);
             store.setString(u"b"_s, u"x"_s);
             store.commit();
             store.deleteAll();
         },
         {}},
        {"DeleteAllDropsEarlierWritesOfItsFrame",
         [](Settings &store) {
             store.setInt(u"a"_s, 1);
             store.deleteAll();
             store.setInt(u"b"_s, 2);
         },
         {{u"b"_s, 2}}},
        {"WritesAfterDeleteAllInOneFrameReplaceCommittedKeys",
         [](Settings &store) {
             store.setInt(u"a"_s, 1);
             store.setString(u"b"_s, u"x"_s);
             store.commit();
             store.deleteAll();
             store.setString(u"c"_s, u"y"_s);
             store.setInt(u"a"_s, 7);
         },
         {{u"a"_s, 7}, {u"c"_s, u"y"_s}}},
        {"WritesAcrossFramesAddUp",
         [](Settings &store) {
             store.setInt(u"a"_s, 1);
             store.commit();
             store.setString(u"a"_s, u"one"_s);
             store.setInt(u"b"_s, 2);
             store.commit();
             store.setInt(u"c"_s, 3);
         },
         {{u"a"_s, u"one"_s}, {u"b"_s, 2}, {u"c"_s, 3}}},
        stringCase("SqlLookingText", u"Robert'); DROP TABLE settings; --"_s),
        stringCase("EmbeddedNul", u"A\0B\0"_s),
        stringCase("Emoji", u"\U0001F44D\U0001F3FD \U0001F468\u200D\U0001F469\u200D\U0001F467"_s),
        stringCase("RightToLeftText", u"\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627"_s),
        stringCase("LoneHighSurrogate", QString(QChar(0xD83D))),
        stringCase("SurrogatesInTheWrongOrder", QString(QChar(0xDC4D)) + QChar(0xD83D)),
        stringCase("HundredThousandUnits", u"a\u20AC\U0001F44D"_s.repeated(25000)),
    };
}

void expectHolds(const Settings &store, const Content &expected)
{
    std::vector<QString> keys;
    for (const auto &[key, value] : expected) {
        keys.push_back(key);
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(store.find(key), std::optional(value));
        const int *number = std::get_if<int>(&value);
        const QString *text = std::get_if<QString>(&value);
        EXPECT_EQ(store.getInt(key), number ? *number : 0);
        EXPECT_EQ(store.getString(key), text ? *text : QString());
    }
    EXPECT_EQ(store.keys(), keys);
    EXPECT_EQ(store.find(u"absent"_s), std::nullopt);
    EXPECT_EQ(store.getInt(u"absent"_s), 0);
    EXPECT_EQ(store.getString(u"absent"_s), QString());
}

class SettingsContract : public testing::TestWithParam<std::tuple<StoreKind, ContractCase>>
{
};

TEST_P(SettingsContract, HoldsExactlyWhatWasWrittenAlsoAfterReopening)
{
    const auto &[kind, testCase] = GetParam();
    const auto harness = kind.make();
    testCase.write(harness->store());
    expectHolds(harness->store(), testCase.expected);
    if (!harness->reopen())
        return;
    SCOPED_TRACE("after reopening");
    expectHolds(harness->store(), testCase.expected);
    EXPECT_TRUE(harness->logLines().isEmpty()) << harness->logLines().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(, SettingsContract,
                         testing::Combine(testing::ValuesIn(storeKinds()),
                                          testing::ValuesIn(contractCases())),
                         [](const auto &info) {
                             return std::get<0>(info.param).name + "_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace
