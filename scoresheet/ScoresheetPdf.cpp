#include "scoresheet/ScoresheetPdf.h"

#include "scoresheet/Scoresheet.h"
#include "scoresheet/ScoresheetFormPdf.h"
#include "scoresheet/WellFormedText.h"

#include <QBuffer>
#include <QDateTime>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

constexpr int resolution = 300; // dots per inch
constexpr double marginMm = 12;
constexpr double labelMm = 32; // the team names before the point columns
constexpr double cellMm = 4.2;
constexpr double cellHeightMm = 4.6;
constexpr double lineMm = 5.2;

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
        QFont face(QStringLiteral("Roboto"));
        face.setPointSizeF(points);
        face.setBold(bold);
        painter_.setFont(face);
    }

    // One line of text at the left edge `x` (mm from the margin), elided to `widthMm`.
    void text(double x, const QString &line, double widthMm = 0,
              Qt::Alignment align = Qt::AlignLeft)
    {
        const int width = widthMm > 0 ? dots(widthMm) : width_ - dots(x);
        const QString shown =
            painter_.fontMetrics().elidedText(oneLine(line), Qt::ElideRight, width);
        painter_.drawText(QRect(dots(x), y_, width, dots(lineMm)),
                          align | Qt::AlignVCenter | Qt::TextSingleLine, shown);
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
        text(0, a.name, 80);
        text(82, scoreText(a.sets, b.sets), 20, Qt::AlignCenter);
        text(104, b.name, 80);
        nextLine(7);
        font(9);
        text(0, QStringLiteral("Best of %1 sets to %2 points · %3 · total %4")
                    .arg(sheet_.setsToPlay)
                    .arg(sheet_.points)
                    .arg(sheet_.state, durationText(sheet_.durationSeconds)));
        nextLine();
        for (const TeamFigures &team : sheet_.teams) {
            text(0, team.name, labelMm - 2);
            text(labelMm, QStringLiteral("Starting line-up: ") +
                              isolatedEntries(team.lineup, QStringLiteral("  ")));
            nextLine();
        }
        nextLine(2);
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
        text(0, QStringLiteral("Set %1").arg(set.number), 20);
        text(20, scoreText(set.scoreA, set.scoreB), 20);
        font(9);
        text(42, QStringLiteral("start %1   end %2   duration %3")
                     .arg(clockText(set.start, QStringLiteral("HH:mm")),
                          clockText(set.end, QStringLiteral("HH:mm")),
                          durationText(set.durationSeconds)));
        text(0, QStringLiteral("■ served   P penalty   ╱ taken back"), 0, Qt::AlignRight);
        nextLine();

        font(7);
        for (int row = 0; row < rows; ++row) {
            for (const Team team : {Team::A, Team::B}) {
                text(0, sheet_.team(team).name, labelMm - 2);
                for (int column = 0; column < columns; ++column) {
                    const std::size_t index = static_cast<std::size_t>(row * columns + column);
                    if (index >= set.played.size())
                        break;
                    pointCell(set.played[index], team, dots(labelMm) + column * dots(cellMm));
                }
                y_ += dots(cellHeightMm);
            }
            nextLine(1.5);
        }
        font(8);
        for (const SheetTimeout &timeout : set.timeouts) {
            text(0, QStringLiteral("Timeout %1 of %2 at %3")
                        .arg(timeout.number)
                        .arg(isolated(sheet_.team(timeout.team).name),
                             scoreText(timeout.scoreA, timeout.scoreB)));
            nextLine();
        }
        for (const QString &line : takeBackLines(set)) {
            text(0, line);
            nextLine();
        }
        for (const SheetCorrection &correction : set.corrections) {
            text(0, QStringLiteral("Line-ups corrected at %1: %2 / %3")
                        .arg(scoreText(correction.scoreA, correction.scoreB),
                             isolatedEntries(correction.lineupA, QStringLiteral(" ")),
                             isolatedEntries(correction.lineupB, QStringLiteral(" "))));
            nextLine();
        }
        for (const SheetDecision &decision : set.decisions) {
            const QString team =
                decision.team ? isolated(sheet_.team(*decision.team).name) + QStringLiteral(", ")
                              : QString();
            text(0, QStringLiteral("%1 (%2at %3)")
                        .arg(decisionText(decision), team,
                             scoreText(decision.scoreA, decision.scoreB)));
            nextLine();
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
            points.append(QStringLiteral("%1 of %2 at %3, %4")
                              .arg(scoreText(rally.scoreA, rally.scoreB),
                                   isolated(sheet_.team(rally.scorer).name),
                                   scoreText(rally.takenBack->scoreA, rally.takenBack->scoreB),
                                   clockText(rally.takenBack->time, QStringLiteral("HH:mm:ss"))));
            if (points.size() == perLine) {
                lines.append(QStringLiteral("Taken back: ") + points.join(QStringLiteral("; ")));
                points.clear();
            }
        }
        if (!points.isEmpty())
            lines.append(QStringLiteral("Taken back: ") + points.join(QStringLiteral("; ")));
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
        for (std::size_t team = 0; team < 2; ++team)
            text(labelMm + 45 * static_cast<double>(team), sheet_.teams[team].name, 43);
        nextLine();
        font(9);
        const auto row = [this](const QString &label, const auto &value) {
            text(0, label, labelMm + 10);
            for (std::size_t team = 0; team < 2; ++team)
                text(labelMm + 12 + 45 * static_cast<double>(team), value(sheet_.teams[team]), 30);
            nextLine();
        };
        row(QStringLiteral("Sets"),
            [](const TeamFigures &team) { return QString::number(team.sets); });
        row(QStringLiteral("Points won"),
            [](const TeamFigures &team) { return QString::number(team.points); });
        row(QStringLiteral("Longest serve run"),
            [](const TeamFigures &team) { return QString::number(team.longestServeRun); });
        row(QStringLiteral("Side-out"), [](const TeamFigures &team) {
            return QStringLiteral("%1 % (%2 of %3)")
                .arg(team.sideOutPercent(), 0, 'f', 0)
                .arg(team.sideOuts)
                .arg(team.receptions);
        });
        text(0, QStringLiteral("Total duration %1").arg(durationText(sheet_.durationSeconds)));
    }

    QPdfWriter &writer_;
    QPainter &painter_;
    const Scoresheet &sheet_;
    int width_;
    int bottom_;
    int y_ = 0;
};

} // namespace

QByteArray scoresheetPdf(const Scoresheet &sheet)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(resolution);
        writer.setPageLayout(scoresheetFormLayout());
        writer.setTitle(
            QStringLiteral("Scoresheet: %1 – %2").arg(sheet.teams[0].name, sheet.teams[1].name));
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
        SheetPainter(writer, painter, sheet).paint();
    }
    return pdf;
}
