/*
 * Pins down the match keys in two ways. Concepts and static_asserts check while compiling which
 * key types the store's getters and setters accept, so a violation stops the build. The test then
 * compares the text of built keys with the literal names, on which data already stored depends.
 */
#include "state/MatchKeys.h"
#include "platform/store/Settings.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A typed key is read and written only as its own type; a raw name still takes either.
template <typename K>
concept readableAsText = requires(const Settings &store, const K &key)
{
    // An unsupported call makes the concept false instead of failing the build, which lets the
    // asserts below require that a call is not possible.
    store.getString(key);
};
template <typename K>
concept readableAsInt = requires(const Settings &store, const K &key)
{
    store.getInt(key);
};
template <typename K>
concept writableAsInt = requires(Settings &store, const K &key)
{
    store.setInt(key, 1);
};
static_assert(readableAsInt<IntKey> && !readableAsText<IntKey> && writableAsInt<IntKey>);
static_assert(readableAsText<TextKey> && !readableAsInt<TextKey> && !writableAsInt<TextKey>);
static_assert(readableAsText<QString> && readableAsInt<QString>);
// The score key comes back as a reference to a constant, whereas a line-up key is returned by
// value.
static_assert(std::is_same_v<decltype(MatchKey::scoreKey(Team::A)), const IntKey &>);
static_assert(std::is_same_v<decltype(MatchKey::currentLineupKey(Team::A, 1)), TextKey>);

TEST(MatchKeys, FamiliesAreSpelledAsTheStoreHasAlwaysSpelledThem)
{
    // Cases with unequal numbers, such as 3 and 2 giving min32, also fix the order of the digits;
    // 5 and 5 could not. The timeout keys write team A as 1 and team B as 2, so team B's first is
    // timeOutTeam21.
    const std::pair<QString, QString> cases[] = {
        {MatchKey::setScoreKey(3, 1), u"Set31"_s},
        {MatchKey::setScoreKey(1, 1), u"Set11"_s},
        {MatchKey::hourKey(5, 5), u"hour55"_s},
        {MatchKey::minKey(3, 2), u"min32"_s},
        {MatchKey::secKey(5, 4), u"sec54"_s},
        {MatchKey::runningScoreKey(3, Team::B), u"finalSet3BDisplayScore"_s},
        {MatchKey::runningScoreKey(1, Team::A), u"finalSet1ADisplayScore"_s},
        {MatchKey::currentLineupKey(Team::B, 7), u"TeamBName7"_s},
        {MatchKey::currentLineupKey(Team::A, 1), u"TeamAName1"_s},
        {MatchKey::startingLineupKey(Team::A, 6), u"rotationInitialA6"_s},
        {MatchKey::startingLineupKey(Team::B, 1), u"rotationInitialB1"_s},
        {MatchKey::timeoutKey(Team::B, 1), u"timeOutTeam21"_s},
        {MatchKey::timeoutKey(Team::A, 2), u"timeOutTeam12"_s},
        {MatchKey::timeOutTeam22, u"timeOutTeam22"_s},
    };
    for (const auto &[key, spelling] : cases)
        EXPECT_EQ(key, spelling);
}

} // namespace
