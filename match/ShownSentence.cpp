#include "match/ShownSentence.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <vector>

namespace {

// What a pattern's %1, %2, %3 stand for, one letter each: P a player as the rules name one
// ("number 7", "Number 7" or a name between isolates), W a player, the coach or the team, N a
// number, K a sanction's name, A a phrase with its article, S a whole sentence or a phrase, X a
// text shown as it came (a path, a team's name, SQLite's words).
struct Pattern
{
    const char *source;
    const char *arguments;
};

// clang-format off
constexpr Pattern patterns[] = {
    // Phrases inside the sentences.
    {QT_TRANSLATE_NOOP("RuleSentence", "number %1"), "N"},
    {QT_TRANSLATE_NOOP("RuleSentence", "Number %1"), "N"},
    {QT_TRANSLATE_NOOP("RuleSentence", "the coach"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "The coach"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "the team"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "The team"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "Warning"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "Penalty"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "Expulsion"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "Disqualification"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "Delay warning"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "Delay penalty"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "warning"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "penalty"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "expulsion"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "coach"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "team"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "a warning"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "a penalty"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "an expulsion"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "a disqualification"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "an expulsion or a disqualification"), ""},
    // Substitutions.
    {QT_TRANSLATE_NOOP("RuleSentence", "Pick the player leaving."), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "Type the player entering."), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 is not on court."), "P"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 is already on court."), "P"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 is a libero: use the libero exchange."), "P"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 may not play again in this match."), "P"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 may not play again in this set."), "P"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 has already come back in this set."), "P"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 may come back only in place of %2."), "PP"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 may be replaced only by %2."), "PP"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 has already played in this set."), "P"},
    {QT_TRANSLATE_NOOP("RuleSentence", "Rule 15.7: %1 may replace %2 legally, so an exceptional substitution is not allowed."), "PP"},
    {QT_TRANSLATE_NOOP("RuleSentence", "The team has made its %1 substitutions in this set."), "N"},
    {QT_TRANSLATE_NOOP("RuleSentence", "This match has no substitutions."), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "Subs %1/%2"), "NN"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 in for %2, exceptional."), "PP"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 in for %2."), "PP"},
    // Liberos.
    {QT_TRANSLATE_NOOP("RuleSentence", "Type the libero's entry."), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 is already a libero."), "P"},
    {QT_TRANSLATE_NOOP("RuleSentence", "A team names at most %1 liberos."), "N"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 has played: a libero is named before playing."), "P"},
    {QT_TRANSLATE_NOOP("RuleSentence", "No libero was named for this team."), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "This match has no libero."), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "Pick the player on court."), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "A rally must be completed between two libero exchanges."), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 is on court: one libero plays at a time."), "P"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 is in the front row: a libero replaces only a back-row player."), "P"},
    {QT_TRANSLATE_NOOP("RuleSentence", "Rule 19.3.1.3: %1 is to serve, and a libero may not serve."), "P"},
    {QT_TRANSLATE_NOOP("RuleSentence", "No libero of this team may play now."), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 is not a libero of this team."), "P"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 (libero) must leave: %2 comes back."), "PP"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 (libero) in for %2."), "PP"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 back for %2 (libero)."), "PP"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 is a libero."), "P"},
    // Sanctions.
    {QT_TRANSLATE_NOOP("RuleSentence", "Pick or type the player sanctioned."), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "Only a player or a coach can be sent off."), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "Rule 21.3.3: %1 is disqualified: no further sanction in this match."), "W"},
    {QT_TRANSLATE_NOOP("RuleSentence", "Rule 21.3.2.3: %1 has a penalty: a second rude conduct in the match is an expulsion."), "W"},
    {QT_TRANSLATE_NOOP("RuleSentence", "Rule 21.3.3: %1 has an expulsion: a further misconduct in the match is a disqualification."), "W"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 is disqualified (Rule 21.3.3)."), "W"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 has %2: the scale allows %3 (Rule 21.3)."), "WAA"},
    {QT_TRANSLATE_NOOP("RuleSentence", "Rule 21.3.3: %1 is disqualified and may not play in this match: correct the line-up before the first serve."), "P"},
    {QT_TRANSLATE_NOOP("RuleSentence", "Rule 15.7: %1 left by an exceptional substitution and may not play in this match: correct the line-up before the first serve."), "P"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 for %2."), "KW"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 A point and the serve to the other team."), "S"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 %2 must be substituted."), "SP"},
    // Improper requests.
    {QT_TRANSLATE_NOOP("RuleSentence", "Rule 15.11.1.4: the team has made its %1 substitutions in this set."), "N"},
    {QT_TRANSLATE_NOOP("RuleSentence", "Rule 15.11.1.4: the team has taken its %1 timeouts in this set."), "N"},
    {QT_TRANSLATE_NOOP("RuleSentence", "Rule 15.11.1.4: this match has no substitutions."), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "Rule 15.11.1.4: this match has no timeouts."), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "Rule 15.11.1.4: the team has taken its timeout in this set."), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 A further improper request is a delay (Rule 15.11.3): tap Delay to sanction it."), "S"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 Improper request recorded (Rule 15.11.2)."), "S"},
    // A saved team's roster, and its sheet read from a file.
    {QT_TRANSLATE_NOOP("RuleSentence", "A team has at most %1 players"), "N"},
    {QT_TRANSLATE_NOOP("RuleSentence", "A shirt number is from %1 to %2"), "NN"},
    {QT_TRANSLATE_NOOP("RuleSentence", "Number %1 is already in the team"), "N"},
    {QT_TRANSLATE_NOOP("RuleSentence", "A team has one captain"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "A team has at most two liberos"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "A team has at most two assistant coaches"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "A team has one %1"), "S"},
    {QT_TRANSLATE_NOOP("RuleSentence", "A team needs a name"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "A %1 needs a name"), "S"},
    {QT_TRANSLATE_NOOP("RuleSentence", "head coach"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "assistant coach"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "therapist"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "doctor"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "Head coach"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "Assistant coach"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "Therapist"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "Doctor"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "line %1: %2"), "NS"},
    {QT_TRANSLATE_NOOP("RuleSentence", "text follows a closing quote"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "a quoted cell is not closed"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "the captain cell holds yes or nothing"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "the libero cell holds yes or nothing"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "a colour is written #rrggbb"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "the number cell holds neither a shirt number nor a staff role"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "the header row names the columns number and name"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "the text is not UTF-8"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "the file has no header row"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "the team has no name"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "the file cannot be read"), ""},
    {QT_TRANSLATE_NOOP("RuleSentence", "the file is too big for a team"), ""},
    // The store's word at start on a file it found damaged or read-only.
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 Nothing in it could be read; Rallymark starts afresh."), "S"},
    {QT_TRANSLATE_NOOP("RuleSentence", "%1 Saved from it: %2 %3 with %4 %5."), "SNXNX"},
    // After the two above, which its %1 would swallow.
    {QT_TRANSLATE_NOOP("RuleSentence", "The settings file was damaged. It is kept as %1."), "X"},
    {QT_TRANSLATE_NOOP("RuleSentence", "The settings file %1 can be read but not written. Its matches can be opened from the history and exported, but nothing new is saved until it can be written again."), "X"},
    {QT_TRANSLATE_NOOP("RuleSentence", "The unfinished match %1 v %2 cannot be resumed: the settings file gave it back damaged (%3). It stays in the history, as abandoned."), "XXX"},
};
// clang-format on

QString argumentPattern(QChar kind)
{
    static const QString player = QStringLiteral("[Nn]umber \\d+|\\x{2068}[^\\x{2069}]*\\x{2069}");
    switch (kind.unicode()) {
    case 'P':
        return player;
    case 'W':
        return player + QStringLiteral("|[Tt]he coach|[Tt]he team");
    case 'N':
        return QStringLiteral("\\d+");
    case 'K':
        return QStringLiteral("[A-Z][a-z]+(?: [a-z]+)?");
    case 'A':
        return QStringLiteral("an? [a-z]+(?: [a-z]+)*?");
    default:
        return QStringLiteral(".+");
    }
}

struct Matcher
{
    const char *source;
    const char *arguments;
    QRegularExpression expression;
};

// Each pattern as an expression of the whole sentence, its arguments captured in their order.
std::vector<Matcher> makeMatchers()
{
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    std::vector<Matcher> matchers;
    for (const Pattern &pattern : patterns) {
        const QString source = QString::fromUtf8(pattern.source);
        const QString arguments = QString::fromLatin1(pattern.arguments);
        QString expression = QStringLiteral("^");
        qsizetype from = 0;
        for (const QRegularExpressionMatch &found : placeholder.globalMatch(source)) {
            expression +=
                QRegularExpression::escape(source.mid(from, found.capturedStart() - from));
            const qsizetype index = found.captured(1).toInt() - 1;
            expression +=
                QStringLiteral("(") + argumentPattern(arguments.at(index)) + QStringLiteral(")");
            from = found.capturedEnd();
        }
        expression += QRegularExpression::escape(source.mid(from)) + QStringLiteral("$");
        matchers.push_back({pattern.source, pattern.arguments, QRegularExpression(expression)});
    }
    return matchers;
}

// The pattern with each %N replaced by arguments[N - 1] in one pass, so that an argument holding
// "%2" stays as it is.
QString filled(const QString &pattern, const QStringList &arguments)
{
    QString text;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar c = pattern.at(at);
        const qsizetype index = at + 1 < pattern.size() ? pattern.at(at + 1).digitValue() - 1 : -1;
        if (c == u'%' && index >= 0 && index < arguments.size()) {
            text += arguments.at(index);
            ++at;
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace

QString shownSentence(const QString &english)
{
    static const std::vector<Matcher> matchers = makeMatchers();
    for (const Matcher &matcher : matchers) {
        const QRegularExpressionMatch found = matcher.expression.match(english);
        if (!found.hasMatch())
            continue;
        QStringList arguments;
        for (int group = 1; group <= found.lastCapturedIndex(); ++group) {
            const QString argument = found.captured(group);
            arguments.append(matcher.arguments[group - 1] == 'X' ? argument
                                                                 : shownSentence(argument));
        }
        return filled(QCoreApplication::translate("RuleSentence", matcher.source), arguments);
    }
    return english;
}
