#pragma once

#include <mosquitto.h>

// The functions of libmosquitto that a client calls, looked up when the first client is made: a
// scorer who never publishes to a board never loads the library, nor the OpenSSL it links.
struct MosquittoLibrary
{
    decltype(&mosquitto_new) newClient;
    decltype(&mosquitto_destroy) destroy;
    decltype(&mosquitto_threaded_set) threadedSet;
    decltype(&mosquitto_int_option) intOption;
    decltype(&mosquitto_connect_callback_set) connectCallbackSet;
    decltype(&mosquitto_disconnect_callback_set) disconnectCallbackSet;
    decltype(&mosquitto_publish_v5_callback_set) publishV5CallbackSet;
    decltype(&mosquitto_username_pw_set) usernamePwSet;
    decltype(&mosquitto_tls_set) tlsSet;
    decltype(&mosquitto_will_set) willSet;
    decltype(&mosquitto_connect_async) connectAsync;
    decltype(&mosquitto_reconnect_async) reconnectAsync;
    decltype(&mosquitto_loop) loop;
    decltype(&mosquitto_publish) publish;
    decltype(&mosquitto_disconnect) disconnect;
};

// The library, loaded and initialised on the first call; null when it cannot be loaded.
const MosquittoLibrary *mosquittoLibrary();
