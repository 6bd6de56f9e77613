#include "app/desktop/DesktopAndroidBridge.h"

#include "platform/services/Log.h"

void DesktopAndroidBridge::unavailable(const QString &what)
{
    if (std::exchange(told_, true))
        return;
    log_.line(QStringLiteral("No Android runtime on this machine: %1 skipped").arg(what));
}

JavaObject DesktopAndroidBridge::construct(const QString &className, const QVariantList &)
{
    unavailable(className);
    return {};
}

QVariant DesktopAndroidBridge::staticField(const QString &className, const QString &field)
{
    unavailable(className + u'.' + field);
    return {};
}

QVariant DesktopAndroidBridge::callStatic(const QString &className, const QString &method,
                                          const QVariantList &)
{
    unavailable(className + u'.' + method);
    return {};
}

QVariant DesktopAndroidBridge::call(JavaObject, const QString &method, const QVariantList &)
{
    unavailable(method);
    return {};
}

JavaObject DesktopAndroidBridge::currentActivity()
{
    unavailable(QStringLiteral("currentActivity"));
    return {};
}
