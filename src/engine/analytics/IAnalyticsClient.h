#pragma once

#include <functional>
#include <string>
#include <vector>

#include "AnalyticsConsent.h"
#include "AnalyticsParameter.h"
#include "DependencyStatus.h"

namespace engine {

// The analytics client the game reports to. Every operation may be called from the main
// thread and from the worker thread of a dependency check. Collection starts off; while it
// is off, events are dropped, not kept for later.
class IAnalyticsClient {
public:
    using DependencyCheckContinuation = std::function<void(DependencyStatus)>;

    virtual ~IAnalyticsClient() = default;

    // Starts the check and returns at once; `continuation` runs once, on a worker thread,
    // with the result.
    virtual void CheckDependenciesAsync(DependencyCheckContinuation continuation) = 0;
    virtual void SetConsent(const ConsentSettings& consent) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name,
                          const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace engine
