#include "EngineProbe.h"

#include "platform/engine/Stage.h"
#include "platform/services/Log.h"

#include <QQuickItem>

void EngineProbe::note(const QString &what)
{
    // Also in the app's log, which outlives the probe when its scene is replaced.
    const QString line = QStringLiteral("%1@%2").arg(what).arg(scheduler().frame());
    journal.append(line);
    services().log.line(objectName() + u' ' + line);
}

void EngineProbe::created()
{
    note(QStringLiteral("created"));
    if (keepAliveOnCreation)
        stage().keepAlive(object());
}

void EngineProbe::enabled()
{
    note(QStringLiteral("enabled"));
}

void EngineProbe::update(double)
{
    ++updates;
}

void EngineProbe::applicationFocus(bool hasFocus)
{
    note(hasFocus ? QStringLiteral("focus gained") : QStringLiteral("focus lost"));
}

void EngineProbe::countClick()
{
    clickThen(btnClickSound, waitForcountClick());
}

Routine EngineProbe::waitForcountClick()
{
    co_await wait(waitSeconds);
    ++actions;
    counterLabel->setText(QString::number(actions));
    note(QStringLiteral("action"));
}

void EngineProbe::fieldEdited()
{
    note(QStringLiteral("edited ") + field->text());
}

void EngineProbe::startWait()
{
    start(waitForTime(waitSeconds));
    note(QStringLiteral("started"));
}

Routine EngineProbe::waitForTime(double seconds)
{
    co_await wait(seconds);
    note(QStringLiteral("resumed"));
}

void EngineProbe::startHideSelf()
{
    start(hideSelfThenWait());
}

Routine EngineProbe::hideSelfThenWait()
{
    qobject_cast<Widget *>(object())->hide();
    note(QStringLiteral("ran on after hiding"));
    co_await wait(0);
    note(QStringLiteral("resumed after hiding"));
}

void EngineProbe::startEndOfFrame()
{
    start(waitForEndOfFrame());
}

Routine EngineProbe::waitForEndOfFrame()
{
    co_await endOfFrame();
    note(QStringLiteral("end of frame"));
}

void EngineProbe::startUntilCounterSet()
{
    start(waitForCounter());
}

Routine EngineProbe::waitForCounter()
{
    co_await waitUntil([this] { return !counterLabel->text().isEmpty(); });
    note(QStringLiteral("counter set"));
}

void EngineProbe::loadScene(const QString &name)
{
    stage().loadScene(name);
    note(QStringLiteral("load requested"));
}
