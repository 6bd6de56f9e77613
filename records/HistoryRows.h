#pragma once

#include "platform/store/JournalEntry.h"

#include <QAbstractListModel>

class JournalBackend;

// When a match of the journal started, as the history names it ("24-12-2026 18:05"); "" when its
// summary does not say.
QString startedText(const QVariantMap &summary);

// The journal's matches, newest first, as a list view reads them: a page of rows at a time, the
// next one fetched only when the view scrolls near the end of what it holds, so that opening a
// history of thousands of matches reads one page.
class HistoryRows : public QAbstractListModel
{
    Q_OBJECT

public:
    // Controller: the object that owns the rows (the history page's controller), so that a row's
    // buttons reach it from inside the list.
    enum Role { MatchId = Qt::UserRole + 1, When, Team1, Team2, Result, State, Controller };
    static constexpr int pageSize = 40;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // Reads the first page of the journal again, as it is now.
    void reload(const JournalBackend &journal);
    // The row's match id; 0 outside the rows.
    qint64 matchAt(int row) const;
    // Drops a row whose match the journal no longer holds.
    void removeRowOf(qint64 match);

private:
    const JournalBackend *journal_ = nullptr;
    std::vector<JournalMatch> rows_;
    qint64 total_ = 0;
};
