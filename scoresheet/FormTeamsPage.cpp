#include "scoresheet/FormTeamsPage.h"

#include "match/MatchEvents.h"
#include "scoresheet/FormCanvas.h"
#include "scoresheet/FormText.h"
#include "scoresheet/Scoresheet.h"

#include <array>

namespace {

constexpr double top = 16;           // under the header
constexpr double bottom = 194;       // the page's height inside its margins
constexpr double usableWidth = 281;  // and its width
constexpr double row = 4.2;          // a line of a table
constexpr double rosterWidth = 70;   // each team's box
constexpr double sheetLeft = 146;    // the libero control sheet, beside the rosters
constexpr double liberoGroup = 66.5; // a column of its lines

// The paper form's letters for the staff.
QString staffCode(StaffRole role)
{
    switch (role) {
    case StaffRole::headCoach:
        return QStringLiteral("C");
    case StaffRole::assistantCoach:
        return QStringLiteral("AC");
    case StaffRole::therapist:
        return QStringLiteral("T");
    case StaffRole::doctor:
        return QStringLiteral("M");
    }
    return {};
}

std::vector<QStringList> liberoLines(const Scoresheet &sheet)
{
    std::vector<QStringList> found;
    for (const SheetSet &set : sheet.sets) {
        for (const SheetDecision &decision : set.decisions) {
            if (decision.kind != MatchEvent::liberoExchange || !decision.team)
                continue;
            const bool entering = decision.facts.value(EventFact::entering).toBool();
            const bool b = *decision.team == Team::B;
            const int own = b ? decision.scoreB : decision.scoreA;
            const int other = b ? decision.scoreA : decision.scoreB;
            found.push_back({QString::number(set.number),
                             b ? QStringLiteral("B") : QStringLiteral("A"),
                             decision.facts.value(EventFact::libero).toString(),
                             entering ? ScoresheetForm::tr("In") : ScoresheetForm::tr("Out"),
                             decision.facts.value(EventFact::player).toString(),
                             QStringLiteral("%1:%2").arg(own).arg(other)});
        }
    }
    return found;
}

void rosterBox(FormCanvas &canvas, const TeamFigures &team, const QString &letter, double left)
{
    canvas.box(left, top, rosterWidth, bottom - top);
    canvas.text(left, top, 8, 6, letter, 10, Qt::AlignCenter, true);
    canvas.text(left + 8, top, rosterWidth - 8, 6, team.name, 8, Qt::AlignLeft | Qt::AlignVCenter,
                true);
    if (!team.roster)
        return; // typed by hand: nobody to list
    constexpr double number = 9;
    constexpr double mark = 9;
    const double name = rosterWidth - number - mark;
    double y = top + 6;
    const auto line = [&](const QString &first, const QString &second, const QString &third,
                          bool bold) {
        if (y + row > bottom)
            return;
        canvas.box(left, y, number, row);
        canvas.box(left + number, y, name, row);
        canvas.box(left + number + name, y, mark, row);
        canvas.text(left, y, number, row, first, 7, Qt::AlignCenter, bold);
        canvas.text(left + number, y, name, row, second, 7, Qt::AlignLeft | Qt::AlignVCenter, bold);
        canvas.text(left + number + name, y, mark, row, third, 7, Qt::AlignCenter, bold);
        y += row;
    };
    line(ScoresheetForm::tr("No."), ScoresheetForm::tr("Player"), QString(), true);
    for (const Player &player : team.roster->players) {
        QStringList marks;
        if (player.captain)
            marks.append(QStringLiteral("C"));
        if (player.libero)
            marks.append(QStringLiteral("L"));
        line(QString::number(player.number), player.name, marks.join(u' '), false);
    }
    if (team.roster->staff.empty())
        return;
    y += 1;
    line(QString(), ScoresheetForm::tr("Staff"), QString(), true);
    for (const StaffMember &member : team.roster->staff)
        line(staffCode(member.role), member.name, QString(), false);
}

// The libero control sheet's lines from `from` on, in columns across [left, left + width);
// returns the first line that did not fit.
std::size_t liberoSheet(FormCanvas &canvas, const std::vector<QStringList> &lines, std::size_t from,
                        double left, double width)
{
    canvas.text(left, top, width, 5, ScoresheetForm::tr("LIBERO CONTROL SHEET"), 9,
                Qt::AlignLeft | Qt::AlignVCenter, true);
    const QStringList heads{ScoresheetForm::tr("Set"),    QStringLiteral("A/B"),
                            ScoresheetForm::tr("Libero"), ScoresheetForm::tr("In/Out"),
                            ScoresheetForm::tr("Player"), ScoresheetForm::tr("Score")};
    const std::array<double, 6> widths{8, 8, 12.5, 12, 12.5, 13.5}; // liberoGroup together
    const int groups = static_cast<int>(width / liberoGroup);
    const int rows = static_cast<int>((bottom - top - 5 - row) / row);
    std::size_t next = from;
    for (int group = 0; group < groups; ++group) {
        const double x0 = left + liberoGroup * group;
        const auto cells = [&](double y, const QStringList &texts, bool bold) {
            double x = x0;
            for (std::size_t at = 0; at < widths.size(); ++at) {
                canvas.box(x, y, widths[at], row);
                canvas.text(x, y, widths[at], row, texts[static_cast<qsizetype>(at)], 7,
                            Qt::AlignCenter, bold);
                x += widths[at];
            }
        };
        cells(top + 5, heads, true);
        for (int line = 0; line < rows && next < lines.size(); ++line, ++next)
            cells(top + 5 + row * (line + 1), lines[next], false);
        if (next >= lines.size())
            break;
    }
    return next;
}

} // namespace

bool hasFormTeamsPage(const Scoresheet &sheet)
{
    return sheet.teams[0].roster || sheet.teams[1].roster || !liberoLines(sheet).empty();
}

void paintFormTeamsPage(FormCanvas &canvas, const Scoresheet &sheet,
                        const std::function<void()> &nextPage)
{
    rosterBox(canvas, sheet.teams[0], QStringLiteral("A"), 0);
    rosterBox(canvas, sheet.teams[1], QStringLiteral("B"), rosterWidth + 2);
    const std::vector<QStringList> lines = liberoLines(sheet);
    std::size_t next = liberoSheet(canvas, lines, 0, sheetLeft, usableWidth - sheetLeft);
    while (next < lines.size()) {
        nextPage();
        next = liberoSheet(canvas, lines, next, 0, usableWidth);
    }
}
