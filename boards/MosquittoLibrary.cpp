#include "boards/MosquittoLibrary.h"

#include <QLibrary>

#include <optional>
#include <type_traits>

namespace {

std::optional<MosquittoLibrary> load()
{
    // Loaded for good: its threads and handles outlive any one client.
    QLibrary library(QStringLiteral("mosquitto"), 1);
    if (!library.load())
        return std::nullopt;
    bool complete = true;
    const auto resolve = [&library, &complete](auto &function, const char *name) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
        complete = complete && function;
    };
    MosquittoLibrary functions{};
    resolve(functions.newClient, "mosquitto_new");
    resolve(functions.destroy, "mosquitto_destroy");
    resolve(functions.threadedSet, "mosquitto_threaded_set");
    resolve(functions.intOption, "mosquitto_int_option");
    resolve(functions.connectCallbackSet, "mosquitto_connect_callback_set");
    resolve(functions.disconnectCallbackSet, "mosquitto_disconnect_callback_set");
    resolve(functions.publishV5CallbackSet, "mosquitto_publish_v5_callback_set");
    resolve(functions.usernamePwSet, "mosquitto_username_pw_set");
    resolve(functions.tlsSet, "mosquitto_tls_set");
    resolve(functions.willSet, "mosquitto_will_set");
    resolve(functions.connectAsync, "mosquitto_connect_async");
    resolve(functions.reconnectAsync, "mosquitto_reconnect_async");
    resolve(functions.loop, "mosquitto_loop");
    resolve(functions.publish, "mosquitto_publish");
    resolve(functions.disconnect, "mosquitto_disconnect");
    using Init = decltype(&mosquitto_lib_init);
    const auto init = reinterpret_cast<Init>(library.resolve("mosquitto_lib_init"));
    if (!complete || !init || init() != MOSQ_ERR_SUCCESS)
        return std::nullopt;
    return functions;
}

} // namespace

const MosquittoLibrary *mosquittoLibrary()
{
    static const std::optional<MosquittoLibrary> loaded = load();
    return loaded ? &*loaded : nullptr;
}
