#include "setup/RulesChoice.h"

#include "platform/store/Preferences.h"
#include "platform/store/Settings.h"
#include "setup/OptionLook.h"
#include "state/ButtonWaits.h"
#include "state/ChosenRules.h"
#include "state/MatchKeys.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace {

enum class FieldKind { Number, Marks, Flag, Count };

struct FieldRow
{
    const char *field;
    const char *label;
    FieldKind kind;
};

// Every field of the rules, the ones a club changes most first.
constexpr std::array<FieldRow, 21> fieldRows{{
    {"sets", QT_TRANSLATE_NOOP("RulesChoice", "Sets in the match"), FieldKind::Number},
    {"points", QT_TRANSLATE_NOOP("RulesChoice", "Points to win a set"), FieldKind::Number},
    {"decidingPoints", QT_TRANSLATE_NOOP("RulesChoice", "Points in the deciding set"),
     FieldKind::Number},
    {"cap", QT_TRANSLATE_NOOP("RulesChoice", "Cap of a set (0: none)"), FieldKind::Number},
    {"decidingCap", QT_TRANSLATE_NOOP("RulesChoice", "Cap of the deciding set"), FieldKind::Number},
    {"lead", QT_TRANSLATE_NOOP("RulesChoice", "Lead to win a set"), FieldKind::Number},
    {"timeouts", QT_TRANSLATE_NOOP("RulesChoice", "Timeouts per set"), FieldKind::Number},
    {"timeoutSeconds", QT_TRANSLATE_NOOP("RulesChoice", "Timeout length (s)"), FieldKind::Number},
    {"players", QT_TRANSLATE_NOOP("RulesChoice", "Players on court"), FieldKind::Number},
    {"rotates", QT_TRANSLATE_NOOP("RulesChoice", "The team rotates"), FieldKind::Flag},
    {"substitutions", QT_TRANSLATE_NOOP("RulesChoice", "Substitutions per set"), FieldKind::Number},
    {"liberos", QT_TRANSLATE_NOOP("RulesChoice", "Liberos per team"), FieldKind::Number},
    {"technicalTimeouts", QT_TRANSLATE_NOOP("RulesChoice", "Technical timeouts at"),
     FieldKind::Marks},
    {"technicalCount", QT_TRANSLATE_NOOP("RulesChoice", "Counted on the points of"),
     FieldKind::Count},
    {"technicalSeconds", QT_TRANSLATE_NOOP("RulesChoice", "Technical timeout (s)"),
     FieldKind::Number},
    {"technicalInDecidingSet", QT_TRANSLATE_NOOP("RulesChoice", "Technical in the deciding set"),
     FieldKind::Flag},
    {"endsAfterSet", QT_TRANSLATE_NOOP("RulesChoice", "Change ends after a set"), FieldKind::Flag},
    {"endsEvery", QT_TRANSLATE_NOOP("RulesChoice", "Change ends every N points"),
     FieldKind::Number},
    {"decidingEndsAt", QT_TRANSLATE_NOOP("RulesChoice", "Deciding set: change at"),
     FieldKind::Number},
    {"decidingEndsEvery", QT_TRANSLATE_NOOP("RulesChoice", "Deciding set: change every"),
     FieldKind::Number},
    {"intervalSeconds", QT_TRANSLATE_NOOP("RulesChoice", "Interval between sets (s)"),
     FieldKind::Number},
}};

QString translated(const char *text)
{
    return QCoreApplication::translate("RulesChoice", text);
}

QString labelOf(const QString &field)
{
    for (const FieldRow &row : fieldRows) {
        if (field == QLatin1String(row.field))
            return translated(row.label);
    }
    return field;
}

QVariant valueOf(const QVariantMap &facts, const FieldRow &row)
{
    const QVariant value = facts.value(QLatin1String(row.field));
    switch (row.kind) {
    case FieldKind::Number:
        return QString::number(value.toInt());
    case FieldKind::Marks: {
        QStringList marks;
        for (const QVariant &mark : value.toList())
            marks.append(QString::number(mark.toInt()));
        return marks.join(u',');
    }
    case FieldKind::Flag:
        return value.toBool();
    case FieldKind::Count:
        return value.toString() == QLatin1String("together");
    }
    return {};
}

QString kindName(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Marks:
        return QStringLiteral("marks");
    case FieldKind::Flag:
        return QStringLiteral("flag");
    case FieldKind::Count:
        return QStringLiteral("count");
    case FieldKind::Number:
        break;
    }
    return QStringLiteral("number");
}

// The bound a refusal names, in the scorer's language; a bound this list does not know stays as
// the rules word it.
QString shownBound(const QString &bound)
{
    struct Pattern
    {
        const char *english;
        const char *shown;
    };
    static const std::array<Pattern, 7> patterns{{
        {R"(^(\d+) to (\d+)$)", QT_TRANSLATE_NOOP("RulesChoice", "%1 to %2")},
        {R"(^none \(0\) or more than (\d+)$)",
         QT_TRANSLATE_NOOP("RulesChoice", "none (0) or more than %1")},
        {R"(^an odd count of (\d+) to (\d+)$)",
         QT_TRANSLATE_NOOP("RulesChoice", "an odd count of %1 to %2")},
        {R"(^(\d+), (\d+) or (\d+) to play$)",
         QT_TRANSLATE_NOOP("RulesChoice", "%1, %2 or %3 to play")},
        {R"(^(\d+), (\d+) or (\d+)$)", QT_TRANSLATE_NOOP("RulesChoice", "%1, %2 or %3")},
        {R"(^up to (\d+) rising marks of (\d+) to (\d+)$)",
         QT_TRANSLATE_NOOP("RulesChoice", "up to %1 rising marks of %2 to %3")},
        {R"(^not a value: .*$)", QT_TRANSLATE_NOOP("RulesChoice", "not a number")},
    }};
    for (const Pattern &pattern : patterns) {
        const QRegularExpressionMatch match =
            QRegularExpression(QLatin1String(pattern.english)).match(bound);
        if (!match.hasMatch())
            continue;
        QString shown = translated(pattern.shown);
        for (int group = 1; group <= match.lastCapturedIndex(); ++group)
            shown = shown.arg(match.captured(group));
        return shown;
    }
    return bound;
}

} // namespace

void RulesChoice::enabled()
{
    closePanel();
    // The choice may have changed since the page last showed (the name page's picks).
    showChoice();
}

Rules RulesChoice::shownRules() const
{
    return chosenRules(services().preferences, services().settings);
}

void RulesChoice::openRulesClick()
{
    clickThen(btnClickSound, ButtonWait::entry, &RulesChoice::openPanel);
}

void RulesChoice::indoorClick()
{
    clickThen(btnClickSound, ButtonWait::entry, &RulesChoice::choose, RulesPreset::Indoor);
}

void RulesChoice::beachClick()
{
    clickThen(btnClickSound, ButtonWait::entry, &RulesChoice::choose, RulesPreset::Beach);
}

void RulesChoice::poolClick()
{
    clickThen(btnClickSound, ButtonWait::entry, &RulesChoice::choose, RulesPreset::PoolPlay);
}

void RulesChoice::customClick()
{
    clickThen(btnClickSound, ButtonWait::entry, &RulesChoice::choose, RulesPreset::Custom);
}

void RulesChoice::fieldEdit(const QString &field, const QString &text)
{
    start(after(ButtonWait::entry, &RulesChoice::edit, field, text));
}

void RulesChoice::switchClick(const QString &field)
{
    clickThen(btnClickSound, ButtonWait::entry, &RulesChoice::turnSwitch, field);
}

void RulesChoice::rulesDoneClick()
{
    clickThen(btnClickSound, ButtonWait::entry, &RulesChoice::closePanel);
}

void RulesChoice::openPanel()
{
    const Settings &match = services().settings;
    pageSets_ = match.getInt(MatchKey::Set);
    pagePoints_ = match.getInt(MatchKey::noOfPoints);
    rulesNote->setText({});
    showChoice();
    rulesPanel->show();
}

void RulesChoice::choose(RulesPreset preset)
{
    Preferences &preferences = services().preferences;
    Settings &match = services().settings;
    // Indoor is the name page's match: its sets and points as the page left them.
    if (preset == RulesPreset::Indoor && chosenPreset(preferences) != RulesPreset::Indoor) {
        match.setInt(MatchKey::Set, pageSets_);
        match.setInt(MatchKey::noOfPoints, pagePoints_);
    }
    if (preset == RulesPreset::Custom)
        chooseCustom(preferences, match);
    else
        choosePreset(preferences, preset);
    applyChosenRules(preferences, match);
    rulesNote->setText({});
    showChoice();
}

void RulesChoice::edit(QString field, QString text)
{
    if (chosenPreset(services().preferences) != RulesPreset::Custom)
        return;
    const RulesEdit edit = setCustomField(services().preferences, field, text);
    if (!edit.rules) {
        showRefusal(field, edit.refusal);
        return;
    }
    applyChosenRules(services().preferences, services().settings);
    rulesNote->setText({});
}

void RulesChoice::turnSwitch(QString field)
{
    if (chosenPreset(services().preferences) != RulesPreset::Custom)
        return;
    const QVariantMap facts = rulesFacts(shownRules());
    const QVariant value = facts.value(field);
    const QString turned =
        field == QLatin1String("technicalCount")
            ? (value.toString() == QLatin1String("together") ? QStringLiteral("leader")
                                                             : QStringLiteral("together"))
            : (value.toBool() ? QStringLiteral("false") : QStringLiteral("true"));
    const RulesEdit edit = setCustomField(services().preferences, field, turned);
    if (!edit.rules) {
        showRefusal(field, edit.refusal);
        return;
    }
    rulesNote->setText({});
}

bool RulesChoice::goBack()
{
    if (!rulesPanel->isShownInHierarchy())
        return false;
    closePanel();
    return true;
}

void RulesChoice::closePanel()
{
    rulesPanel->hide();
}

void RulesChoice::showChoice()
{
    const RulesPreset chosen = chosenPreset(services().preferences);
    // In the presets' order.
    const std::array<Button *, 4> options{rulesIndoor, rulesBeach, rulesPool, rulesCustom};
    showPicked({rulesIndoor, rulesBeach, rulesPool, rulesCustom},
               options.at(static_cast<std::size_t>(chosen)));
    preset_ = presetName(chosen);
    const QVariantMap facts = rulesFacts(shownRules());
    fields_.clear();
    for (const FieldRow &row : fieldRows) {
        fields_.append(QVariantMap{{"field", QLatin1String(row.field)},
                                   {"label", translated(row.label)},
                                   {"kind", kindName(row.kind)},
                                   {"value", valueOf(facts, row)}});
    }
    emit choiceChanged();
}

// "points: 5 to 99" shown with the field's own words: the field the refusal names, which may be
// another than the one edited (a target over its cap names the cap).
void RulesChoice::showRefusal(const QString &field, const QString &refusal)
{
    const qsizetype colon = refusal.indexOf(QLatin1String(": "));
    const QString named = colon < 0 ? field : refusal.left(colon);
    const QString bound = colon < 0 ? refusal : refusal.mid(colon + 2);
    rulesNote->setText(labelOf(named) + QStringLiteral(": ") + shownBound(bound));
}
