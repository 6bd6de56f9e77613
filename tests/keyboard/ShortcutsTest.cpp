#include "platform/engine/Shortcuts.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QQuickWindow>

namespace {

struct MatchCase
{
    const char *written;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool matches;
};

class ShortcutMatch : public ::testing::TestWithParam<MatchCase>
{
};

TEST_P(ShortcutMatch, ReadsTheKeyAsTheScorerMeantIt)
{
    const MatchCase &match = GetParam();
    const QKeyEvent press(QEvent::KeyPress, match.key, match.modifiers, match.text);
    QQuickWindow window;
    const std::optional<QKeyCombination> keys = Shortcuts::pressed(press, window);
    ASSERT_TRUE(keys);
    EXPECT_EQ(Shortcuts::matches(QString::fromLatin1(match.written), *keys), match.matches);
}

INSTANTIATE_TEST_SUITE_P(
    Shortcuts, ShortcutMatch,
    ::testing::Values(MatchCase{"A", Qt::Key_A, Qt::NoModifier, "a", true},
                      MatchCase{"A", Qt::Key_A, Qt::ShiftModifier, "A", false},
                      MatchCase{"Shift+Left", Qt::Key_Left, Qt::ShiftModifier, "", true},
                      MatchCase{"Left", Qt::Key_Left, Qt::ShiftModifier, "", false},
                      MatchCase{"?", Qt::Key_Question, Qt::ShiftModifier, "?", true},
                      MatchCase{"Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", true},
                      MatchCase{"Return", Qt::Key_Return, Qt::NoModifier, "\r", true},
                      MatchCase{"A", Qt::Key_A, Qt::ControlModifier, "\x01", false}));

} // namespace
