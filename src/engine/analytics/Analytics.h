#pragma once

#include <memory>

#include "IAnalyticsClient.h"

namespace engine {

// Where the game reaches its analytics client. Until one is installed, a
// JsonLinesAnalyticsClient on its default file is made on first use. Install and reset on
// the main thread only, and never while a dependency check is pending: the check's
// continuation reaches the client through here.
class Analytics {
public:
    static IAnalyticsClient& Client();
    static void SetClient(std::shared_ptr<IAnalyticsClient> client);
    // Releases the installed client; the next use makes a new default one.
    static void Reset();

private:
    static std::shared_ptr<IAnalyticsClient>& Slot();
};

}  // namespace engine
