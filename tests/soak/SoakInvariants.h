#pragma once

#include <QStringList>

class SceneDriver;
class Stage;
class gamePlayManager;

// The scoring screen's controller while the scene "GamePlay" is up; else null.
const gamePlayManager *scoringScreen(Stage &stage);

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
