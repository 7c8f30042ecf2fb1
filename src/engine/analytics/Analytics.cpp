/*
 * Keeps one process-wide client in a function-local static that the other methods reach through
 * Slot. Client fills an empty slot on demand, so installing a null client acts like Reset.
 */
#include "Analytics.h"

#include "JsonLinesAnalyticsClient.h"

namespace engine {

std::shared_ptr<IAnalyticsClient>& Analytics::Slot() {
    static std::shared_ptr<IAnalyticsClient> client;
    return client;
}

IAnalyticsClient& Analytics::Client() {
    std::shared_ptr<IAnalyticsClient>& client = Slot();
    if (!client) {
        client = std::make_shared<JsonLinesAnalyticsClient>();
    }
    return *client;
}

void Analytics::SetClient(std::shared_ptr<IAnalyticsClient> client) {
    Slot() = std::move(client);
}

void Analytics::Reset() {
    Slot().reset();
}

}  // namespace engine
