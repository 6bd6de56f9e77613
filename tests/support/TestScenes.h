#pragma once

#include "app/AppScenes.h"
#include "platform/engine/Behaviour.h"
#include "platform/widgets/Widget.h"
#include "tests/support/QtPrinters.h"
#include "tools/scene-driver/SceneDriver.h"
#include "tools/scene-driver/WidgetLookup.h"

#include <QJsonObject>

#include <gtest/gtest.h>

// The app's scenes and the engine's test scenes, in one catalog.
Stage::SceneCatalog testScenes();

// A driver on the test catalog, started on the named scene.
std::unique_ptr<SceneDriver> driverOn(const QString &scene);

// The live controller of that type (and objectName, when given); fails the test when there is none.
template <typename T> T *controller(Stage &stage, const QString &objectName = {})
{
    for (Behaviour *behaviour : stage.behaviours()) {
        auto *found = qobject_cast<T *>(behaviour);
        if (found && (objectName.isEmpty() || found->objectName() == objectName))
            return found;
    }
    ADD_FAILURE() << "no controller " << T::staticMetaObject.className() << " "
                  << objectName.toStdString();
    return nullptr;
}

// The widget that a driver name resolves to ("Class.field", a handler or an objectName), of that
// type; fails the test when there is none.
template <typename T = Widget> T *widgetNamed(const Stage &stage, const QString &name)
{
    const auto found = findWidget(stage, name);
    if (const QString *error = std::get_if<QString>(&found)) {
        ADD_FAILURE() << error->toStdString();
        return nullptr;
    }
    auto *typed = qobject_cast<T *>(std::get<Widget *>(found));
    if (!typed)
        ADD_FAILURE() << name.toStdString() << " is no " << T::staticMetaObject.className();
    return typed;
}

// Runs a driver command and expects it to succeed; the answer for further checks.
QJsonObject run(SceneDriver &driver, const QString &command);
