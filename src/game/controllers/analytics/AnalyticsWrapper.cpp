/*
 * Carries consent, user properties and events to the analytics client. Start-up applies the stored
 * consent, gathers the user values on the main thread and hands them to a continuation that runs
 * once the dependency check reports. Consent reaches that worker thread only through consentCopy,
 * which is read and written under consentMutex. Events take a separate path without the lock:
 * their boxed values are converted one by one to the client's parameter types, and those that do
 * not convert are dropped.
 */
#include "AnalyticsWrapper.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <optional>

#include "AnalyticsController.h"
#include "UserID.h"
#include "engine/analytics/Analytics.h"
#include "engine/services/Services.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/ISkeinLogger.h"
#include "skeinworks/client/data/ValueTraits.h"

namespace {

// Runs one client call and turns whatever it throws into an error line, so a failed user id does
// not stop the properties sent after it.
template <class Call>
void LogFailure(const char* failure, Call call) {
    try {
        call();
    } catch (...) {
        engine::Services::Console().Error(failure +
                                          Skein::DescribeException(std::current_exception()));
    }
}

std::string ConsentName(ConsentState state) {
    return Skein::TypeOf<ConsentState>().toText(Skein::Box(state));
}

// The typed form of `value`, or nothing (with a warning) when the client cannot take it.
std::optional<engine::AnalyticsParameter> Typed(const std::string& name,
                                                const Skein::Value& value) {
    engine::IConsole& console = engine::Services::Console();
    // Settled first, because the type descriptor is dereferenced right after.
    if (value.IsNull()) {
        console.Warning(std::string(AnalyticsWrapper::kUnsupportedParameterType) +
                        AnalyticsWrapper::kAbsentTypeName);
        return std::nullopt;
    }
    const Skein::TypeDesc& type = *value.Type();
    switch (type.kind) {
        case Skein::TypeKind::Integer:
            // Other widths, such as 16 bits, leave the switch and end in the unsupported type
            // warning below it.
            if (type.bits != 32 && type.bits != 64) {
                break;
            }
            // The signed range ends at 2^63 - 1, so an unsigned 2^63 is refused here instead of
            // turning negative. Unsigned 32-bit values always pass.
            if (!type.isSigned &&
                value.AsUInt64() >
                    static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                console.Warning(AnalyticsWrapper::kParameterOutOfRange + name);
                return std::nullopt;
            }
            return engine::AnalyticsParameter{name, value.AsInt64()};
        case Skein::TypeKind::Float:
            return engine::AnalyticsParameter{name, static_cast<double>(value.AsFloat())};
        case Skein::TypeKind::Double:
            return engine::AnalyticsParameter{name, value.AsDouble()};
        case Skein::TypeKind::Text:
            return engine::AnalyticsParameter{name, Skein::ValueTraits<std::string>::Unbox(value)};
        default:
            break;
    }
    console.Warning(AnalyticsWrapper::kUnsupportedParameterType + type.name);
    return std::nullopt;
}

}  // namespace

void AnalyticsWrapper::InitializeAnalyticsWithConsent() {
    // Comes before the check is started, so the copy already holds the stored answer when the
    // continuation reads it.
    ApplyConsentState(Vars::ConsentGiven());
    const std::string userID = UserID::GetUserID();
    const std::string userOS = AnalyticsController::GetUserOS();
    const std::string userLanguage = AnalyticsController::GetUserLanguage();

    // The strings are captured by value because the continuation can run after this function has
    // returned.
    engine::Analytics::Client().CheckDependenciesAsync(
        [userID, userOS, userLanguage](engine::DependencyStatus status) {
            // Runs on a worker thread: it reads only the consent copy, never the store, and
            // nothing it throws may end the program.
            engine::IConsole& console = engine::Services::Console();
            try {
                if (status != engine::DependencyStatus::Available) {
                    console.Error(kDependenciesUnresolved +
                                  std::string(engine::DependencyStatusName(status)));
                    return;
                }
                ConsentState consent;
                {
                    // Held until the user values are sent. Nothing in this block may call
                    // ApplyConsentState, which locks the same mutex: std::mutex cannot be locked
                    // twice by one thread.
                    std::lock_guard lock(consentMutex);
                    consent = consentCopy;
                    const bool granted = consent == ConsentState::Granted;
                    engine::Analytics::Client().SetAnalyticsCollectionEnabled(granted);
                    if (granted) {
                        SetUserID(userID);
                        SetUserOS(userOS);
                        SetUserLanguage(userLanguage);
                    }
                }
                // Logged from the local value, after the lock is released.
                console.Info(kInitializedMessage + ConsentName(consent));
            } catch (...) {
                console.Exception(std::current_exception());
            }
        });
}

// Takes no lock of its own, since ApplyConsentState calls it with consentMutex already held.
void AnalyticsWrapper::SetConsent(bool consentGiven) {
    const engine::ConsentStatus status =
        consentGiven ? engine::ConsentStatus::Granted : engine::ConsentStatus::Denied;
    engine::IAnalyticsClient& client = engine::Analytics::Client();
    client.SetConsent({{engine::ConsentType::AnalyticsStorage, status},
                       {engine::ConsentType::AdStorage, status}});
    client.SetAnalyticsCollectionEnabled(consentGiven);
}

void AnalyticsWrapper::SetUserID(const std::string& userId) {
    LogFailure(kSetUserIDFailed, [&] { engine::Analytics::Client().SetUserId(userId); });
}

void AnalyticsWrapper::SetUserOS(const std::string& userOS) {
    LogFailure(kSetUserOSFailed,
               [&] { engine::Analytics::Client().SetUserProperty(kUserOSProperty, userOS); });
}

void AnalyticsWrapper::SetUserLanguage(const std::string& userLanguage) {
    LogFailure(kSetUserLanguageFailed, [&] {
        engine::Analytics::Client().SetUserProperty(kUserLanguageProperty, userLanguage);
    });
}

void AnalyticsWrapper::LogEvent(const std::string& eventName, const Parameters& parameters) {
    std::vector<engine::AnalyticsParameter> typed;
    typed.reserve(parameters.size());
    for (const auto& [name, value] : parameters) {
        // A dropped parameter leaves no gap: of three pairs with an absent value in the middle,
        // the first and third are sent.
        if (std::optional<engine::AnalyticsParameter> parameter = Typed(name, value)) {
            typed.push_back(std::move(*parameter));
        }
    }
    engine::Analytics::Client().LogEvent(eventName, typed);
}

void AnalyticsWrapper::LogTutorialStepCompletion(int stepIndex) {
    std::string name = kTutorialStepCompletedEvent;
    const std::string placeholder = kStepPlaceholder;
    // Step 3 gives "tutorial_3_5 completed". The event name must contain the placeholder,
    // otherwise find returns npos and replace throws std::out_of_range.
    name.replace(name.find(placeholder), placeholder.size(), std::to_string(stepIndex));
    engine::Analytics::Client().LogEvent(name);
}

void AnalyticsWrapper::ApplyConsentState(ConsentState state) {
    std::lock_guard lock(consentMutex);
    // Set before the client is called, so the copy holds the new answer even if that call throws.
    consentCopy = state;
    SetConsent(state == ConsentState::Granted);
}

// Only the copy goes back to Unknown; the client keeps the settings it was last given.
void AnalyticsWrapper::ResetForTests() {
    std::lock_guard lock(consentMutex);
    consentCopy = ConsentState::Unknown;
}
