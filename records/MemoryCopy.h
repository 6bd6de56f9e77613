#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/services/SavedFile.h"
#include "platform/widgets/Label.h"

#include <QFuture>

#include <cstddef>
#include <optional>

// While the store cannot save (its file gone with no new one to be made, a full disk), the match
// in play lives in memory only: it is written as the scoresheet's JSON into the documents folder
// at once and again after each event (one copy at a time, the latest replacing the one before),
// so that every set's end and every point reach a file, and its notice says so.
class MemoryCopy : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label *memoryNotice MEMBER memoryNotice)

public:
    using Behaviour::Behaviour;

protected:
    void created() override;
    void update(double deltaSeconds) override;
    FrameDemand frameDemand() const override;
    // A language chosen while the notice shows rewrites it at once.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keptInMemoryOnly() const;
    // The journal holds events the latest copy does not.
    bool copyOutOfDate() const;
    void startCopy();
    void showCopied(const SavedFile &saved);
    void showNotice();

    Label *memoryNotice = nullptr;

    // The events the latest copy holds; none while no copy is made.
    std::optional<std::size_t> copiedEvents_;
    QFuture<SavedFile> writing_;
    bool copying_ = false;
    // Whether the latest copy was written whole; none before the first.
    std::optional<bool> lastCopyWhole_;
};
