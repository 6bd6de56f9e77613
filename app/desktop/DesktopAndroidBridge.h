#pragma once

#include "platform/services/AndroidBridge.h"

class Log;

// There is no Android runtime on the desktop: every call answers with no object, and the first
// one says so in the log. The app skips its Android requests in a desktop preview anyway.
class DesktopAndroidBridge : public AndroidBridge
{
public:
    explicit DesktopAndroidBridge(Log &log) : log_(log) {}
    JavaObject construct(const QString &className, const QVariantList &arguments) override;
    QVariant staticField(const QString &className, const QString &field) override;
    QVariant callStatic(const QString &className, const QString &method,
                        const QVariantList &arguments) override;
    QVariant call(JavaObject object, const QString &method, const QVariantList &arguments) override;
    JavaObject currentActivity() override;

private:
    void unavailable(const QString &what);

    Log &log_;
    bool told_ = false;
};
