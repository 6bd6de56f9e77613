#include "scoresheet/ScoresheetPdf.h"

#include "scoresheet/PdfTextMap.h"
#include "scoresheet/Scoresheet.h"
#include "scoresheet/ScoresheetFormPdf.h"
#include "scoresheet/WellFormedText.h"
#include "teams/MatchRosters.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int resolution = 300; // dots per inch
constexpr double marginMm = 12;
constexpr double labelMm = 32; // the team names before the point columns
constexpr double cellMm = 4.2;
constexpr double cellHeightMm = 4.6;
constexpr double lineMm = 5.2;
// A name in a narrow place shrinks to this part of its size before it wraps.
constexpr double smallestShare = 0.7;

// The faces the sheet is printed in, each embedded for the characters it draws: Roboto first, then
// the scripts and symbols a name may hold (Debian's Noto fonts), then Symbola, whose emoji have
// outlines a PDF can hold, where Noto's emoji are coloured bitmaps.
const QStringList sheetFamilies{
    QStringLiteral("Roboto"),
    QStringLiteral("Noto Sans"),
    QStringLiteral("Noto Sans Thai"),
    QStringLiteral("Noto Sans Hebrew"),
    QStringLiteral("Noto Sans Arabic"),
    QStringLiteral("Noto Sans CJK JP"),
    QStringLiteral("Noto Sans Math"),
    QStringLiteral("Noto Sans Symbols"),
    QStringLiteral("Noto Sans Symbols2"),
    QStringLiteral("Symbola"),
    QStringLiteral("DejaVu Sans"),
};

int dots(double mm)
{
    return static_cast<int>(mm * resolution / 25.4);
}

QString scoreText(int scoreA, int scoreB)
{
    return QStringLiteral("%1:%2").arg(scoreA).arg(scoreB);
}

class SheetPainter
{
public:
    SheetPainter(QPdfWriter &writer, QPainter &painter, const Scoresheet &sheet)
        : writer_(writer), painter_(painter), sheet_(sheet), width_(painter_.viewport().width()),
          bottom_(painter_.viewport().height())
    {
        painter_.setPen(Qt::black);
    }

    // The characters beyond the first plane that the sheet drew.
    const QSet<char32_t> &wideCharacters() const { return wide_; }

    void paint()
    {
        heading();
        for (const SheetSet &set : sheet_.sets)
            setBlock(set);
        figures();
    }

private:
    void font(double points, bool bold = false)
    {
        QFont face;
        face.setFamilies(sheetFamilies);
        face.setPointSizeF(points);
        face.setBold(bold);
        painter_.setFont(face);
    }

    // One line of text at the left edge `x` (mm from the margin), within `widthMm` (the rest of
    // the line when 0). Text is never cut: what is too wide wraps onto more lines, and the height
    // it took is returned; the caller moves on by it.
    int text(double x, const QString &line, double widthMm = 0, Qt::Alignment align = Qt::AlignLeft)
    {
        const int width = widthMm > 0 ? dots(widthMm) : width_ - dots(x);
        const QString shown = oneLine(line);
        noteWide(shown);
        if (painter_.fontMetrics().horizontalAdvance(shown) <= width) {
            painter_.drawText(QRect(dots(x), y_, width, dots(lineMm)),
                              align | Qt::AlignVCenter | Qt::TextSingleLine, shown);
            return dots(lineMm);
        }
        return wrapped(dots(x), shown, width, align);
    }

    // A name in a narrow place: shrunk until it fits, then wrapped at the smaller size.
    int name(double x, const QString &name, double widthMm, Qt::Alignment align = Qt::AlignLeft)
    {
        const QFont full = painter_.font();
        const QString shown = oneLine(name);
        QFont smaller = full;
        for (double points = full.pointSizeF(); points >= full.pointSizeF() * smallestShare;
             points -= 0.25) {
            smaller.setPointSizeF(points);
            if (QFontMetrics(smaller, painter_.device()).horizontalAdvance(shown) <= dots(widthMm))
                break;
        }
        painter_.setFont(smaller);
        const int height = text(x, name, widthMm, align);
        painter_.setFont(full);
        return height;
    }

    // Lines broken where the text allows (between words, else anywhere), drawn from y_ down.
    int wrapped(int x, const QString &text, int width, Qt::Alignment align)
    {
        QTextLayout layout(text, painter_.font(), painter_.device());
        QTextOption option(align);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        layout.draw(&painter_, QPointF(x, y_ + std::max(0.0, (dots(lineMm) - height) / 2)));
        return std::max(dots(lineMm), static_cast<int>(std::ceil(height)));
    }

    // Whether the name, shrunk and wrapped, takes at most two lines of its place at this size.
    bool fitsTwoLines(const QString &name, double widthMm, double points)
    {
        QFont smallest;
        smallest.setFamilies(sheetFamilies);
        smallest.setPointSizeF(points * smallestShare);
        const QFontMetrics metrics(smallest, painter_.device());
        const QRect needed = metrics.boundingRect(QRect(0, 0, dots(widthMm), 1 << 24),
                                                  Qt::TextWrapAnywhere, oneLine(name));
        return needed.height() <= 2 * metrics.lineSpacing();
    }

    // What stands for a team in the sheet's narrow places: its name, or, for a name longer than
    // two lines of them hold (only a damaged store has one), "Team A" or "Team B", which the
    // heading pairs with the whole name.
    QString teamLabel(Team team)
    {
        const QString &name = sheet_.team(team).name;
        if (fitsTwoLines(name, labelMm - 2, 7))
            return name;
        return team == Team::A ? QCoreApplication::translate("Scoresheet", "Team A")
                               : QCoreApplication::translate("Scoresheet", "Team B");
    }
    bool namesFitTheirPlaces()
    {
        return teamLabel(Team::A) == sheet_.teams[0].name &&
               teamLabel(Team::B) == sheet_.teams[1].name;
    }

    // A line of its own over the whole width, wrapped where it is too long, each line going to
    // the next page when this one is full.
    void paragraph(const QString &line, Qt::Alignment align = Qt::AlignLeft)
    {
        const QString shown = oneLine(line);
        noteWide(shown);
        if (painter_.fontMetrics().horizontalAdvance(shown) <= width_) {
            makeRoom(dots(lineMm));
            y_ += text(0, shown, 0, align);
            return;
        }
        QTextLayout layout(shown, painter_.font(), painter_.device());
        QTextOption option(align);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine())
            row.setLineWidth(width_);
        layout.endLayout();
        for (int index = 0; index < layout.lineCount(); ++index) {
            const QTextLine row = layout.lineAt(index);
            makeRoom(static_cast<int>(std::ceil(row.height())));
            row.draw(&painter_, QPointF(0, y_));
            y_ += static_cast<int>(std::ceil(row.height()));
        }
    }

    void noteWide(const QString &text)
    {
        for (const char32_t character : text.toUcs4())
            if (QChar::requiresSurrogates(character))
                wide_.insert(character);
    }

    void nextLine(double mm = lineMm) { y_ += dots(mm); }

    void makeRoom(int height)
    {
        if (y_ + height <= bottom_)
            return;
        writer_.newPage();
        y_ = 0;
    }

    void heading()
    {
        font(16, true);
        text(0, QStringLiteral("Scoresheet"));
        font(9);
        text(0,
             QDateTime::fromString(sheet_.start, Qt::ISODateWithMs)
                 .toString(QStringLiteral("yyyy-MM-dd HH:mm")),
             0, Qt::AlignRight);
        nextLine(8);
        font(12, true);
        const TeamFigures &a = sheet_.teams[0];
        const TeamFigures &b = sheet_.teams[1];
        if (namesFitTheirPlaces()) {
            const int heightA = name(0, a.name, 80);
            text(82, scoreText(a.sets, b.sets), 20, Qt::AlignCenter);
            const int heightB = name(104, b.name, 80);
            y_ += std::max({heightA, heightB, dots(7)});
        } else {
            paragraph(QCoreApplication::translate("Scoresheet", "Team A  ") + isolated(a.name));
            paragraph(scoreText(a.sets, b.sets));
            paragraph(QCoreApplication::translate("Scoresheet", "Team B  ") + isolated(b.name));
            nextLine(2);
        }
        font(9);
        paragraph(QCoreApplication::translate("Scoresheet",
                                              "Best of %1 sets to %2 points · %3 · total %4")
                      .arg(sheet_.setsToPlay)
                      .arg(sheet_.points)
                      .arg(sheet_.state, durationText(sheet_.durationSeconds)));
        for (const Team team : {Team::A, Team::B}) {
            const TeamFigures &figures = sheet_.team(team);
            paragraph(isolated(teamLabel(team)) +
                      QCoreApplication::translate("Scoresheet", "  Starting line-up: ") +
                      isolatedEntries(namedEntries(figures, figures.lineup), QStringLiteral("  ")));
            if (figures.roster)
                rosterBlock(*figures.roster);
        }
        nextLine(2);
    }

    // A roster of twenty and its staff, a few to a line so that no line runs past the page.
    void rosterBlock(const SavedTeam &roster)
    {
        const QStringList lines = rosterLines(roster);
        constexpr qsizetype perLine = 5;
        // A line that wraps (a long name) takes the height it needs, so the next one stays clear.
        for (qsizetype first = 0; first < lines.size(); first += perLine)
            y_ += text(labelMm, isolatedEntries(lines.mid(first, perLine), QStringLiteral("   ")));
    }

    void setBlock(const SheetSet &set)
    {
        const int columns = std::max(1, static_cast<int>((width_ - dots(labelMm)) / dots(cellMm)));
        const int rows = std::max(1, static_cast<int>((set.played.size() + columns - 1) / columns));
        const int notes = static_cast<int>(set.timeouts.size() + set.corrections.size() +
                                           set.decisions.size() + takeBackLines(set).size());
        makeRoom(dots(lineMm * (1 + notes) + rows * 2 * cellHeightMm + rows * 1.5 + 3));

        painter_.drawLine(0, y_, width_, y_);
        font(10, true);
        text(0, QCoreApplication::translate("Scoresheet", "Set %1").arg(set.number), 20);
        text(20, scoreText(set.scoreA, set.scoreB), 20);
        font(9);
        text(42, QCoreApplication::translate("Scoresheet", "start %1   end %2   duration %3")
                     .arg(clockText(set.start, QStringLiteral("HH:mm")),
                          clockText(set.end, QStringLiteral("HH:mm")),
                          durationText(set.durationSeconds)));
        text(0, QCoreApplication::translate("Scoresheet", "■ served   P penalty   ╱ taken back"), 0,
             Qt::AlignRight);
        nextLine();

        font(7);
        const QString labels[] = {teamLabel(Team::A), teamLabel(Team::B)};
        for (int row = 0; row < rows; ++row) {
            for (const Team team : {Team::A, Team::B}) {
                const int height =
                    name(0, labels[team == Team::A ? 0 : 1], labelMm - 2) - dots(lineMm);
                for (int column = 0; column < columns; ++column) {
                    const std::size_t index = static_cast<std::size_t>(row * columns + column);
                    if (index >= set.played.size())
                        break;
                    pointCell(set.played[index], team, dots(labelMm) + column * dots(cellMm));
                }
                y_ += dots(cellHeightMm) + std::max(0, height);
            }
            nextLine(1.5);
        }
        font(8);
        for (const SheetTimeout &timeout : set.timeouts) {
            paragraph(QCoreApplication::translate("Scoresheet", "Timeout %1 of %2 at %3")
                          .arg(timeout.number)
                          .arg(isolated(teamLabel(timeout.team)),
                               scoreText(timeout.scoreA, timeout.scoreB)));
        }
        for (const QString &line : takeBackLines(set)) {
            text(0, line);
            nextLine();
        }
        for (const SheetCorrection &correction : set.corrections) {
            paragraph(QCoreApplication::translate("Scoresheet", "Line-ups corrected at %1: %2 / %3")
                          .arg(scoreText(correction.scoreA, correction.scoreB),
                               isolatedEntries(namedEntries(sheet_.teams[0], correction.lineupA),
                                               QStringLiteral(" ")),
                               isolatedEntries(namedEntries(sheet_.teams[1], correction.lineupB),
                                               QStringLiteral(" "))));
        }
        for (const SheetDecision &decision : set.decisions) {
            const QString team = decision.team
                                     ? isolated(teamLabel(*decision.team)) + QStringLiteral(", ")
                                     : QString();
            paragraph(QCoreApplication::translate("Scoresheet", "%1 (%2at %3)")
                          .arg(decisionText(withPlayersNamed(sheet_, decision)), team,
                               scoreText(decision.scoreA, decision.scoreB)));
        }
        nextLine(3);
    }

    // The points taken back in the set, a few to a line: the score each was scored at, its team,
    // and the score and time at which it was taken back.
    QStringList takeBackLines(const SheetSet &set) const
    {
        constexpr int perLine = 3;
        QStringList lines;
        QStringList points;
        for (const SheetRally &rally : set.played) {
            if (!rally.takenBack)
                continue;
            points.append(QCoreApplication::translate("Scoresheet", "%1 of %2 at %3, %4")
                              .arg(scoreText(rally.scoreA, rally.scoreB),
                                   isolated(sheet_.team(rally.scorer).name),
                                   scoreText(rally.takenBack->scoreA, rally.takenBack->scoreB),
                                   clockText(rally.takenBack->time, QStringLiteral("HH:mm:ss"))));
            if (points.size() == perLine) {
                lines.append(QCoreApplication::translate("Scoresheet", "Taken back: ") +
                             points.join(QStringLiteral("; ")));
                points.clear();
            }
        }
        if (!points.isEmpty())
            lines.append(QCoreApplication::translate("Scoresheet", "Taken back: ") +
                         points.join(QStringLiteral("; ")));
        return lines;
    }

    // A rally's cell in a team's row: the team's score after it when it won the rally, and a
    // filled corner when it served; a penalty's point is marked P, a point taken back struck
    // through as a scorer corrects the paper form.
    void pointCell(const SheetRally &rally, Team team, int x)
    {
        const QRect cell(x, y_, dots(cellMm), dots(cellHeightMm));
        painter_.setPen(QPen(Qt::black, 1));
        painter_.drawRect(cell);
        if (rally.server == team)
            painter_.fillRect(QRect(x, y_, dots(1.2), dots(1.2)), Qt::black);
        if (rally.scorer != team)
            return;
        painter_.drawText(cell, Qt::AlignCenter,
                          QString::number(team == Team::A ? rally.scoreA : rally.scoreB));
        if (rally.penalty) {
            const QFont shown = painter_.font();
            font(4);
            painter_.drawText(cell.adjusted(0, 0, -dots(0.3), 0), Qt::AlignRight | Qt::AlignBottom,
                              QStringLiteral("P"));
            painter_.setFont(shown);
        }
        if (rally.takenBack) {
            painter_.setPen(QPen(Qt::black, dots(0.25)));
            painter_.drawLine(cell.bottomLeft(), cell.topRight());
        }
    }

    void figures()
    {
        makeRoom(dots(lineMm * 6));
        painter_.drawLine(0, y_, width_, y_);
        nextLine(1);
        font(10, true);
        text(0, QStringLiteral("Match"), labelMm);
        int height = dots(lineMm);
        for (const Team team : {Team::A, Team::B})
            height =
                std::max(height, name(labelMm + (team == Team::A ? 0 : 45), teamLabel(team), 43));
        y_ += height;
        font(9);
        const auto row = [this](const QString &label, const auto &value) {
            text(0, label, labelMm + 10);
            for (std::size_t team = 0; team < 2; ++team)
                text(labelMm + 12 + 45 * static_cast<double>(team), value(sheet_.teams[team]), 30);
            nextLine();
        };
        row(QStringLiteral("Sets"),
            [](const TeamFigures &team) { return QString::number(team.sets); });
        row(QCoreApplication::translate("Scoresheet", "Points won"),
            [](const TeamFigures &team) { return QString::number(team.points); });
        row(QCoreApplication::translate("Scoresheet", "Longest serve run"),
            [](const TeamFigures &team) { return QString::number(team.longestServeRun); });
        row(QCoreApplication::translate("Scoresheet", "Side-out"), [](const TeamFigures &team) {
            return QCoreApplication::translate("Scoresheet", "%1 % (%2 of %3)")
                .arg(team.sideOutPercent(), 0, 'f', 0)
                .arg(team.sideOuts)
                .arg(team.receptions);
        });
        paragraph(QCoreApplication::translate("Scoresheet", "Total duration %1")
                      .arg(durationText(sheet_.durationSeconds)));
    }

    QPdfWriter &writer_;
    QPainter &painter_;
    const Scoresheet &sheet_;
    int width_;
    int bottom_;
    int y_ = 0;
    QSet<char32_t> wide_;
};

} // namespace

QByteArray scoresheetPdf(const Scoresheet &sheet)
{
    QByteArray pdf;
    QSet<char32_t> wide;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(resolution);
        writer.setPageLayout(scoresheetFormLayout());
        writer.setTitle(QCoreApplication::translate("Scoresheet", "Scoresheet: %1 – %2")
                            .arg(sheet.teams[0].name, sheet.teams[1].name));
        writer.setCreator(QStringLiteral("Rallymark"));
        QPainter painter(&writer);
        paintScoresheetForm(writer, painter, sheet);
        // The summary after the form, on a portrait page of its own.
        const QPageLayout summary(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(marginMm, marginMm, marginMm, marginMm),
                                  QPageLayout::Millimeter);
        writer.setPageLayout(summary);
        writer.newPage();
        const QRect paper = summary.paintRectPixels(resolution);
        painter.setViewport(0, 0, paper.width(), paper.height());
        painter.setWindow(0, 0, paper.width(), paper.height());
        SheetPainter summaryPainter(writer, painter, sheet);
        summaryPainter.paint();
        wide = summaryPainter.wideCharacters();
    }
    return withTextOfWideCharacters(pdf, wide, sheetFamilies);
}
