#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "IAnalyticsClient.h"

namespace engine {

// The analytics client for tests: records every call as a readable line and completes the
// dependency check when the test says so, on a worker thread that the test joins.
//
// Lines, in call order:
//   "CheckDependencies"
//   "SetConsent analytics_storage=granted ad_storage=denied"
//   "SetAnalyticsCollectionEnabled true"
//   "SetUserId <id>"
//   "SetUserProperty <name>=<value>"
//   "LogEvent <name>"                                        (without parameters)
//   "LogEvent <name> [a:int64=1, b:double=2.5, c:text=t]"   (with a list, even an empty one)
class TestAnalyticsClient final : public IAnalyticsClient {
public:
    // Joins a completion still running.
    ~TestAnalyticsClient() override;

    // Keeps the continuation until the test completes the check. One check at a time.
    void CheckDependenciesAsync(DependencyCheckContinuation continuation) override;
    void SetConsent(const ConsentSettings& consent) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name,
                  const std::vector<AnalyticsParameter>& parameters) override;

    std::vector<std::string> Calls() const;
    void ClearCalls();

    // From now on, a call whose line starts with `linePrefix` is recorded and then throws
    // std::runtime_error(message).
    void ThrowOn(std::string linePrefix, std::string message);

    // The next call whose line starts with `linePrefix` waits, before it is recorded, until
    // Resume(); meanwhile other threads may call the client.
    void PauseBefore(std::string linePrefix);
    // Returns once a call is waiting at the pause.
    void WaitUntilPaused();
    void Resume();

    // Runs the pending check's continuation with `status` on a new thread and returns at
    // once.
    void StartCompletion(DependencyStatus status);
    // Waits for the thread of StartCompletion; returns at once when there is none.
    void JoinCompletion();
    void CompleteDependencyCheck(DependencyStatus status);

private:
    void Record(std::string line);

    enum class Pause { None, Armed, Waiting };

    mutable std::mutex mutex_;
    std::condition_variable pauseChanged_;
    Pause pause_ = Pause::None;
    std::string pausePrefix_;
    std::vector<std::string> calls_;
    std::vector<std::pair<std::string, std::string>> throwRules_;
    DependencyCheckContinuation pending_;
    std::thread worker_;
};

}  // namespace engine
