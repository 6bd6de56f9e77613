#include "platform/services/fakes/FakeAndroidBridge.h"

namespace {

QJsonArray toJson(const QVariantList &arguments)
{
    QJsonArray json;
    for (const QVariant &argument : arguments) {
        if (argument.metaType() == QMetaType::fromType<JavaObject>())
            json.append(QJsonObject{{"object", argument.value<JavaObject>().id}});
        else
            json.append(QJsonValue::fromVariant(argument));
    }
    return json;
}

} // namespace

JavaObject FakeAndroidBridge::newObject()
{
    return JavaObject{++lastObject_};
}

void FakeAndroidBridge::record(QJsonObject event)
{
    event.insert("type", "intent");
    recorder_.record(std::move(event));
}

JavaObject FakeAndroidBridge::construct(const QString &className, const QVariantList &arguments)
{
    const JavaObject object = newObject();
    record({{"call", "construct"},
            {"class", className},
            {"arguments", toJson(arguments)},
            {"object", object.id}});
    return object;
}

QVariant FakeAndroidBridge::staticField(const QString &className, const QString &field)
{
    record({{"call", "staticField"}, {"class", className}, {"field", field}});
    return className + u'.' + field;
}

QVariant FakeAndroidBridge::callStatic(const QString &className, const QString &method,
                                       const QVariantList &arguments)
{
    const JavaObject result = newObject();
    record({{"call", "callStatic"},
            {"class", className},
            {"method", method},
            {"arguments", toJson(arguments)},
            {"object", result.id}});
    return QVariant::fromValue(result);
}

QVariant FakeAndroidBridge::call(JavaObject object, const QString &method,
                                 const QVariantList &arguments)
{
    record({{"call", "call"},
            {"target", object.id},
            {"method", method},
            {"arguments", toJson(arguments)}});
    return {};
}

JavaObject FakeAndroidBridge::currentActivity()
{
    const JavaObject activity = newObject();
    record({{"call", "currentActivity"}, {"object", activity.id}});
    return activity;
}
