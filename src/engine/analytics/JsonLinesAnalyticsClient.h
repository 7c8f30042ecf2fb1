#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "AnalyticsEventLine.h"
#include "IAnalyticsClient.h"

namespace engine {

// The game's analytics client. Nothing goes over the network: while collection is on and
// analytics storage is not denied, each event is appended to a file as one JSON line
// (AnalyticsEventLine), with the user id and user properties set so far. Otherwise events
// are dropped and nothing is written. Safe to use from several threads.
class JsonLinesAnalyticsClient final : public IAnalyticsClient {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    static constexpr std::string_view kWriteFailedMessage =
        "Analytics client: cannot write events to ";

    // kFileName in the folder of the game's log ($XDG_STATE_HOME/tintwave); empty when no
    // folder for it is known.
    static std::filesystem::path DefaultFile();

    // `file` and its folder are created when the first event is written.
    explicit JsonLinesAnalyticsClient(std::filesystem::path file = DefaultFile());
    // Waits for the dependency checks still running.
    ~JsonLinesAnalyticsClient() override;
    JsonLinesAnalyticsClient(const JsonLinesAnalyticsClient&) = delete;
    JsonLinesAnalyticsClient& operator=(const JsonLinesAnalyticsClient&) = delete;

    // Available when the file, or else its nearest existing folder, may be written to;
    // UnavailableMissing without a file; UnavailablePermission otherwise. Creates nothing.
    void CheckDependenciesAsync(DependencyCheckContinuation continuation) override;
    void SetConsent(const ConsentSettings& consent) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name,
                  const std::vector<AnalyticsParameter>& parameters) override;

    // Returns once every dependency check started so far has run its continuation.
    void WaitForDependencyChecks();

    const std::filesystem::path& File() const { return file_; }

private:
    DependencyStatus CheckDependencies() const;
    // With mutex_ held. A failure is logged once, until a line is written again.
    void AppendLine(const std::string& line);

    const std::filesystem::path file_;

    std::mutex mutex_;
    bool collectionEnabled_ = false;
    bool analyticsStorageDenied_ = false;
    std::optional<std::string> userId_;
    AnalyticsEventLine::UserProperties userProperties_;
    bool writeFailureLogged_ = false;

    std::mutex workersMutex_;
    std::vector<std::thread> workers_;
};

}  // namespace engine
