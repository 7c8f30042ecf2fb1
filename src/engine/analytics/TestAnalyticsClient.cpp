/*
 * Turns each client call into a line of text and sends it through Record, which may pause, stores
 * the line and may then throw. mutex_ guards the lines, rules, pause state and pending
 * continuation. worker_ is handled without it, so one controlling thread should start and join
 * completions. A check must be requested before StartCompletion can answer it.
 */
#include "TestAnalyticsClient.h"

#include <cassert>
#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

std::string StatusText(ConsentStatus status) {
    return status == ConsentStatus::Granted ? "granted" : "denied";
}

std::string ValueText(const AnalyticsParameter& parameter) {
    if (const auto* integer = std::get_if<std::int64_t>(&parameter.value)) {
        return "int64=" + std::to_string(*integer);
    }
    if (const auto* real = std::get_if<double>(&parameter.value)) {
        // Uses the shortest exact text, so 2.5 gives "double=2.5" and 1.0 gives "double=1".
        char text[32];
        const auto result = std::to_chars(text, text + sizeof text, *real);
        return "double=" + std::string(text, result.ptr);
    }
    return "text=" + std::get<std::string>(parameter.value);
}

}  // namespace

TestAnalyticsClient::~TestAnalyticsClient() {
    JoinCompletion();
}

void TestAnalyticsClient::Record(std::string line) {
    std::unique_lock lock(mutex_);
    if (pause_ == Pause::Armed && line.starts_with(pausePrefix_)) {
        // Leaving Armed makes the pause serve one call: a second matching call passes straight
        // through.
        pause_ = Pause::Waiting;
        pauseChanged_.notify_all();
        // The wait releases mutex_, so calls from other threads can be recorded ahead of this one;
        // the predicate keeps a spurious wakeup from ending the pause.
        pauseChanged_.wait(lock, [this] { return pause_ != Pause::Waiting; });
    }
    // The line is stored before the rules are tested, so a call that throws still shows up in
    // Calls. When several rules match, the one added first decides the message.
    calls_.push_back(line);
    for (const auto& [prefix, message] : throwRules_) {
        if (line.starts_with(prefix)) {
            throw std::runtime_error(message);
        }
    }
}

void TestAnalyticsClient::CheckDependenciesAsync(DependencyCheckContinuation continuation) {
    // Record locks mutex_ itself and std::mutex is not recursive, so the lock below must come
    // after it. If a rule makes Record throw, the continuation is not kept.
    Record("CheckDependencies");
    std::lock_guard lock(mutex_);
    assert(!pending_ && "TestAnalyticsClient::CheckDependenciesAsync: a check is pending");
    pending_ = std::move(continuation);
}

void TestAnalyticsClient::SetConsent(const ConsentSettings& consent) {
    std::string line = "SetConsent";
    // The settings are a sorted map, so analytics_storage comes before ad_storage in whatever
    // order they were filled in.
    for (const auto& [type, status] : consent) {
        line += type == ConsentType::AnalyticsStorage ? " analytics_storage=" : " ad_storage=";
        line += StatusText(status);
    }
    Record(std::move(line));
}

void TestAnalyticsClient::SetAnalyticsCollectionEnabled(bool enabled) {
    Record(std::string("SetAnalyticsCollectionEnabled ") + (enabled ? "true" : "false"));
}

void TestAnalyticsClient::SetUserId(const std::string& userId) {
    Record("SetUserId " + userId);
}

void TestAnalyticsClient::SetUserProperty(const std::string& name, const std::string& value) {
    Record("SetUserProperty " + name + "=" + value);
}

void TestAnalyticsClient::LogEvent(const std::string& name) {
    Record("LogEvent " + name);
}

void TestAnalyticsClient::LogEvent(const std::string& name,
                                   const std::vector<AnalyticsParameter>& parameters) {
    std::string line = "LogEvent " + name + " [";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        line += (i > 0 ? ", " : "") + parameters[i].name + ":" + ValueText(parameters[i]);
    }
    Record(line + "]");
}

std::vector<std::string> TestAnalyticsClient::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void TestAnalyticsClient::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void TestAnalyticsClient::ThrowOn(std::string linePrefix, std::string message) {
    std::lock_guard lock(mutex_);
    throwRules_.emplace_back(std::move(linePrefix), std::move(message));
}

void TestAnalyticsClient::PauseBefore(std::string linePrefix) {
    std::lock_guard lock(mutex_);
    pausePrefix_ = std::move(linePrefix);
    pause_ = Pause::Armed;
}

void TestAnalyticsClient::WaitUntilPaused() {
    std::unique_lock lock(mutex_);
    pauseChanged_.wait(lock, [this] { return pause_ == Pause::Waiting; });
}

void TestAnalyticsClient::Resume() {
    std::lock_guard lock(mutex_);
    // Also disarms a pause that no call has reached yet.
    pause_ = Pause::None;
    pauseChanged_.notify_all();
}

void TestAnalyticsClient::StartCompletion(DependencyStatus status) {
    // Assigning to a joinable std::thread ends the process, so an earlier worker must be joined
    // first.
    JoinCompletion();
    DependencyCheckContinuation continuation;
    {
        std::lock_guard lock(mutex_);
        assert(pending_ && "TestAnalyticsClient::StartCompletion: no check is pending");
        // Taken out under the lock but run without it, because the continuation may call back into
        // the client, which locks mutex_.
        continuation = std::move(pending_);
        // A moved-from std::function has an unspecified value; clearing it lets the next check
        // pass its assert.
        pending_ = nullptr;
    }
    worker_ =
        std::thread([continuation = std::move(continuation), status] { continuation(status); });
}

void TestAnalyticsClient::JoinCompletion() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

void TestAnalyticsClient::CompleteDependencyCheck(DependencyStatus status) {
    // Returns after the continuation has ended, so the calls it made are already recorded.
    StartCompletion(status);
    JoinCompletion();
}

}  // namespace engine
