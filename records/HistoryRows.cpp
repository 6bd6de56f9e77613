#include "records/HistoryRows.h"

#include "match/Signatures.h"
#include "platform/store/JournalBackend.h"

#include <QDateTime>

#include <algorithm>

QString startedText(const QVariantMap &summary)
{
    const QDateTime started = QDateTime::fromString(
        summary.value(QStringLiteral("started")).toString(), Qt::ISODateWithMs);
    return started.isValid() ? started.toString(QStringLiteral("dd-MM-yyyy HH:mm")) : QString();
}

namespace {

QString resultOf(const QVariantMap &summary)
{
    return QStringLiteral("%1 : %2")
        .arg(summary.value(QStringLiteral("setsA")).toInt())
        .arg(summary.value(QStringLiteral("setsB")).toInt());
}

} // namespace

int HistoryRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant HistoryRows::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const JournalMatch &row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case MatchId:
        return row.id;
    case When:
        return startedText(row.summary);
    case Team1:
        return row.summary.value(QStringLiteral("team1")).toString();
    case Team2:
        return row.summary.value(QStringLiteral("team2")).toString();
    case Result:
        return resultOf(row.summary);
    case State:
        // A match whose approval is signed is closed: its record is sealed.
        return row.summary.value(Signatures::approvedFact).toBool()
                   ? QStringLiteral("%1   %2").arg(row.state, tr("approved"))
                   : row.state;
    case Controller:
        return QVariant::fromValue(parent());
    default:
        return {};
    }
}

QHash<int, QByteArray> HistoryRows::roleNames() const
{
    return {{MatchId, "matchId"},      {When, "when"},     {Team1, "team1"},
            {Team2, "team2"},          {Result, "result"}, {State, "matchState"},
            {Controller, "controller"}};
}

bool HistoryRows::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && static_cast<qint64>(rows_.size()) < total_;
}

void HistoryRows::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    std::vector<JournalMatch> page = journal_->matches(static_cast<int>(rows_.size()), pageSize);
    if (page.empty()) {
        total_ = static_cast<qint64>(rows_.size());
        return;
    }
    const int first = static_cast<int>(rows_.size());
    beginInsertRows({}, first, first + static_cast<int>(page.size()) - 1);
    std::move(page.begin(), page.end(), std::back_inserter(rows_));
    endInsertRows();
}

void HistoryRows::reload(const JournalBackend &journal)
{
    beginResetModel();
    journal_ = &journal;
    rows_.clear();
    total_ = journal.matchCount();
    endResetModel();
    fetchMore({});
}

qint64 HistoryRows::matchAt(int row) const
{
    return row >= 0 && row < static_cast<int>(rows_.size())
               ? rows_[static_cast<std::size_t>(row)].id
               : 0;
}

void HistoryRows::removeRowOf(qint64 match)
{
    const auto found = std::find_if(rows_.begin(), rows_.end(),
                                    [match](const JournalMatch &row) { return row.id == match; });
    if (found == rows_.end())
        return;
    const int row = static_cast<int>(found - rows_.begin());
    beginRemoveRows({}, row, row);
    rows_.erase(found);
    --total_;
    endRemoveRows();
}
