#pragma once

#include "tools/scene-driver/SceneDriver.h"

#include <QQuickWindow>
#include <QTest>

// A key pressed and released on the app's window, as the window system delivers it.
inline void pressKey(SceneDriver &driver, Qt::Key key,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&driver.stage().window(), key, modifiers);
}
