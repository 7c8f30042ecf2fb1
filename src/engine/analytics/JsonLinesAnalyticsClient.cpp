/*
 * Appends events to a local file, one line each. The setters store the collection switch, consent,
 * user id and properties under mutex_, and LogEvent reads them under the same lock before it
 * formats the event and calls AppendLine. Dependency checks run on threads of their own, kept in
 * workers_ under a second mutex; the check itself reads only the constant file_, so it needs no
 * lock.
 */
#include "JsonLinesAnalyticsClient.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/services/Services.h"
#include "engine/services/UserFiles.h"

namespace engine {
namespace {

std::string ErrnoMessage() {
    return std::error_code(errno, std::generic_category()).message();
}

}  // namespace

std::filesystem::path JsonLinesAnalyticsClient::DefaultFile() {
    const std::filesystem::path logFile = UserFiles::LogFile();
    // An empty path is passed on as it is; joining the name to it would give a bare file name in
    // the working directory.
    return logFile.empty() ? logFile : logFile.parent_path() / kFileName;
}

JsonLinesAnalyticsClient::JsonLinesAnalyticsClient(std::filesystem::path file)
    : file_(std::move(file)) {}

JsonLinesAnalyticsClient::~JsonLinesAnalyticsClient() {
    // The workers use this object, and destroying a joinable std::thread ends the process, so they
    // are joined before the members go. A continuation must therefore not destroy the client: its
    // thread would join itself.
    WaitForDependencyChecks();
}

DependencyStatus JsonLinesAnalyticsClient::CheckDependencies() const {
    if (file_.empty()) {
        return DependencyStatus::UnavailableMissing;
    }
    std::error_code error;
    if (std::filesystem::exists(file_, error)) {
        return access(file_.c_str(), W_OK) == 0 ? DependencyStatus::Available
                                                : DependencyStatus::UnavailablePermission;
    }
    std::filesystem::path folder = file_.parent_path();
    // Climbs to the nearest folder that exists: for /a/b/c/x.jsonl with only /a present it tries
    // /a/b/c and /a/b, then stops at /a. The root is its own parent, which ends the loop there.
    while (!folder.empty() && !std::filesystem::exists(folder, error) &&
           folder != folder.parent_path()) {
        folder = folder.parent_path();
    }
    // Creating an entry in a folder takes both write and search permission, hence the two flags.
    const bool writable =
        std::filesystem::is_directory(folder, error) && access(folder.c_str(), W_OK | X_OK) == 0;
    return writable ? DependencyStatus::Available : DependencyStatus::UnavailablePermission;
}

void JsonLinesAnalyticsClient::CheckDependenciesAsync(DependencyCheckContinuation continuation) {
    std::lock_guard lock(workersMutex_);
    workers_.emplace_back(
        [this, continuation = std::move(continuation)] { continuation(CheckDependencies()); });
}

void JsonLinesAnalyticsClient::WaitForDependencyChecks() {
    // The threads are moved out under the lock but joined without it, so a continuation that
    // starts another check can still take workersMutex_ instead of deadlocking.
    std::vector<std::thread> running;
    {
        std::lock_guard lock(workersMutex_);
        running.swap(workers_);
    }
    for (std::thread& worker : running) {
        worker.join();
    }
}

void JsonLinesAnalyticsClient::SetConsent(const ConsentSettings& consent) {
    std::lock_guard lock(mutex_);
    const auto analytics = consent.find(ConsentType::AnalyticsStorage);
    // A missing entry counts as not denied, and each call replaces the earlier answer.
    analyticsStorageDenied_ =
        analytics != consent.end() && analytics->second == ConsentStatus::Denied;
}

void JsonLinesAnalyticsClient::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    collectionEnabled_ = enabled;
}

void JsonLinesAnalyticsClient::SetUserId(const std::string& userId) {
    std::lock_guard lock(mutex_);
    userId_ = userId;
}

void JsonLinesAnalyticsClient::SetUserProperty(const std::string& name, const std::string& value) {
    std::lock_guard lock(mutex_);
    // A known property is changed in place, so properties are written in the order in which they
    // were first set.
    const auto found = std::find_if(userProperties_.begin(), userProperties_.end(),
                                    [&](const auto& property) { return property.first == name; });
    if (found != userProperties_.end()) {
        found->second = value;
    } else {
        userProperties_.emplace_back(name, value);
    }
}

void JsonLinesAnalyticsClient::LogEvent(const std::string& name) {
    LogEvent(name, {});
}

void JsonLinesAnalyticsClient::LogEvent(const std::string& name,
                                        const std::vector<AnalyticsParameter>& parameters) {
    std::lock_guard lock(mutex_);
    if (!collectionEnabled_ || analyticsStorageDenied_) {
        return;
    }
    AppendLine(AnalyticsEventLine::Format(name, parameters, userId_, userProperties_));
}

void JsonLinesAnalyticsClient::AppendLine(const std::string& line) {
    std::string reason;
    if (file_.empty()) {
        reason = "no folder for it is known";
    } else if (const std::error_code error = UserFiles::CreateFolder(file_.parent_path())) {
        reason = error.message();
    } else if (std::FILE* file = std::fopen(file_.c_str(), "ae"); !file) {
        reason = ErrnoMessage();
    } else {
        const bool written = std::fputs(line.c_str(), file) >= 0 && std::fputc('\n', file) != EOF;
        // fputs may only fill a buffer, so a full disk can first show up in fclose. fclose stands
        // first in the condition so that the file is closed even after a failed write.
        if (std::fclose(file) != 0 || !written) {
            reason = ErrnoMessage();
        }
    }
    if (reason.empty()) {
        writeFailureLogged_ = false;
    } else if (!writeFailureLogged_) {
        writeFailureLogged_ = true;
        Services::Console().Error(std::string(kWriteFailedMessage) + file_.string() + ": " +
                                  reason);
    }
}

}  // namespace engine
