#include "tests/lineups/LineupCorrection.h"
#include "tests/lineups/LineupEntry.h"

namespace {

// A short entry (at most two UTF-16 units) is upper-cased by the device's language; a longer one
// stays as typed.
struct ShortEntryCase
{
    QString typed;
    QString shown;
    QLocale locale{QLocale::English, QLocale::UnitedStates};
};

void PrintTo(const ShortEntryCase &entry, std::ostream *out)
{
    *out << entry.typed.toStdString() << " -> " << entry.shown.toStdString() << " ("
         << entry.locale.name().toStdString() << ")";
}

const std::vector<ShortEntryCase> cases{
    {"ab", "AB"},
    {"abc", "abc"},
    {"7", "7"},
    {"x", "X"},
    {QString::fromUtf8("\u00df"), "SS"},
    {"i", QString::fromUtf8("\u0130"), QLocale(QLocale::Turkish, QLocale::Turkey)},
    {QString::fromUtf8("\U0001F3D0"), QString::fromUtf8("\U0001F3D0")},
    // Three units: the ball's surrogate pair and a letter.
    {QString::fromUtf8("\U0001F3D0a"), QString::fromUtf8("\U0001F3D0a")},
};

class EntryUpperCasing : public LineupEntry, public ::testing::WithParamInterface<ShortEntryCase>
{
};

class CorrectionUpperCasing : public LineupCorrection,
                              public ::testing::WithParamInterface<ShortEntryCase>
{
};

} // namespace

TEST_P(EntryUpperCasing, TheEntryPanelShowsAndStoresTheEntryAsCased)
{
    driver->textCase().locale = GetParam().locale;
    enter('B', 3, GetParam().typed);
    EXPECT_EQ(dump(field('B', 3))["text"].toString(), GetParam().shown);
    EXPECT_EQ(stored("TeamBName3").toString(), GetParam().shown);
    EXPECT_EQ(stored("rotationInitialB3").toString(), GetParam().shown);
}

TEST_P(CorrectionUpperCasing, TheInMatchPanelShowsAndStoresTheCorrectionAsCased)
{
    open({});
    driver->textCase().locale = GetParam().locale;
    openPanel();
    correct('B', 3, GetParam().typed);
    EXPECT_EQ(text(field('B', 3)), GetParam().shown);
    EXPECT_EQ(stringKey("TeamBName3"), "Q3") << "nothing is stored before Done";
    done();
    EXPECT_EQ(stringKey("TeamBName3"), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Entries, EntryUpperCasing, ::testing::ValuesIn(cases));
INSTANTIATE_TEST_SUITE_P(Entries, CorrectionUpperCasing, ::testing::ValuesIn(cases));
