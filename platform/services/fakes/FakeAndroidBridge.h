#pragma once

#include "platform/services/AndroidBridge.h"
#include "platform/services/fakes/EventRecorder.h"

// Records every call across the bridge in order; objects are numbered from 1, static fields read
// back as "Class.FIELD" so that a test sees which constant was passed.
class FakeAndroidBridge : public AndroidBridge
{
public:
    explicit FakeAndroidBridge(EventRecorder &recorder) : recorder_(recorder) {}
    JavaObject construct(const QString &className, const QVariantList &arguments) override;
    QVariant staticField(const QString &className, const QString &field) override;
    QVariant callStatic(const QString &className, const QString &method,
                        const QVariantList &arguments) override;
    QVariant call(JavaObject object, const QString &method, const QVariantList &arguments) override;
    JavaObject currentActivity() override;

private:
    JavaObject newObject();
    void record(QJsonObject event);

    EventRecorder &recorder_;
    int lastObject_ = 0;
};
