#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantList>

// A Java object on the other side of the bridge; 0 is no object.
struct JavaObject
{
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

// The engine's bridge to the Android runtime: construct Java objects, call their methods and
// static methods, read static fields, and reach the current activity. Arguments are strings,
// numbers or JavaObject ids (as int) in a QVariantList.
class AndroidBridge
{
public:
    virtual ~AndroidBridge() = default;
    virtual JavaObject construct(const QString &className, const QVariantList &arguments) = 0;
    virtual QVariant staticField(const QString &className, const QString &field) = 0;
    virtual QVariant callStatic(const QString &className, const QString &method,
                                const QVariantList &arguments) = 0;
    virtual QVariant call(JavaObject object, const QString &method,
                          const QVariantList &arguments) = 0;
    virtual JavaObject currentActivity() = 0;
};

Q_DECLARE_METATYPE(JavaObject)
