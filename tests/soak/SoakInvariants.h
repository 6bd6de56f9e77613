#pragma once

#include <QStringList>

#include <optional>

class SceneDriver;
class Stage;

// Whether the scoring screen shows the widget of its reference `field`, found as the driver finds
// "gamePlayManager.field"; empty while the scene "GamePlay" is not up.
std::optional<bool> scoringScreenShows(const Stage &stage, const QString &field);

// What must hold after every step, whatever the scorer did: the match state within its values,
// the scoring screen's serve marker, the line-ups' repeated slot, and the store on disk equal to
// the store the app reads.
class SoakInvariants
{
public:
    explicit SoakInvariants(QString storePath);

    // The invariants broken now, each said in words; empty when all hold.
    QStringList brokenAfterStep(SceneDriver &driver);
    int checksRun() const { return checksRun_; }

private:
    void expect(bool holds, const QString &what);

    QString storePath_;
    QStringList broken_;
    int checksRun_ = 0;
};
