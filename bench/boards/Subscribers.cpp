#include "bench/boards/Subscribers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <mosquitto.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace {

std::mutex output;

struct Subscriber
{
    mosquitto *handle = nullptr;
    int latest = -1;
};

// Every court's state reaches a board and is read; the played court's scores are the ones timed.
void received(mosquitto *, void *data, const mosquitto_message *message)
{
    const auto now = std::chrono::steady_clock::now();
    auto *subscriber = static_cast<Subscriber *>(data);
    const QByteArray payload(static_cast<const char *>(message->payload), message->payloadlen);
    const int score =
        QJsonDocument::fromJson(payload).object()["teams"].toArray()[0].toObject()["score"].toInt();
    if (std::strcmp(message->topic, "rallymark/played/state") != 0 || score == subscriber->latest)
        return;
    subscriber->latest = score;
    const std::lock_guard lock(output);
    std::printf(
        "%d %lld\n", score,
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count()));
    std::fflush(stdout);
}

} // namespace

int runSubscribers(quint16 port, int count)
{
    mosquitto_lib_init();
    std::vector<std::unique_ptr<Subscriber>> subscribers;
    for (int i = 0; i < count; ++i) {
        auto &subscriber = subscribers.emplace_back(std::make_unique<Subscriber>());
        subscriber->handle = mosquitto_new(nullptr, true, subscriber.get());
        mosquitto_connect_callback_set(subscriber->handle, [](mosquitto *handle, void *, int) {
            // The board page's own subscription: every court's state.
            mosquitto_subscribe(handle, nullptr, "rallymark/+/state", 1);
        });
        mosquitto_message_callback_set(subscriber->handle, &received);
        mosquitto_connect_async(subscriber->handle, "127.0.0.1", port, 30);
        mosquitto_loop_start(subscriber->handle);
    }
    while (std::getchar() != EOF) {
    }
    for (const auto &subscriber : subscribers) {
        mosquitto_disconnect(subscriber->handle);
        mosquitto_loop_stop(subscriber->handle, false);
        mosquitto_destroy(subscriber->handle);
    }
    mosquitto_lib_cleanup();
    return 0;
}
