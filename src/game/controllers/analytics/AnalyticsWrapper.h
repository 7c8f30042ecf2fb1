#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "game/model/ConsentState.h"
#include "skeinworks/client/data/Value.h"

// The game's calls into the analytics client (engine::Analytics). Events are handed to the
// client whatever the consent: the client's collection switch, which follows the consent,
// decides whether anything is kept.
class AnalyticsWrapper {
public:
    // ---- the events the game sends -------------------------------------------------------
    // "id": integer, "level_name": text, "level_theme": text.
    static constexpr const char* kLevelStart = "level_start";
    // As kLevelStart, and "time": double, game time in seconds.
    static constexpr const char* kLevelEnd = "level_end";
    // "id": integer, "time": double.
    static constexpr const char* kLevelLose = "level_lose";
    // "old": integer, the best score so far; "new": integer, the current score.
    static constexpr const char* kHighScore = "high_score";
    // "type": text, "music" or "sfx"; "value": text, "True" or "False", the sound's
    // disabled flag after the change.
    static constexpr const char* kToggleSound = "toggle_sound";
    // "completed": text, "true".
    static constexpr const char* kPostTutorialSpin = "post_tutorial_spin";
    static constexpr const char* kPostTutorialReveal = "post_tutorial_reveal";
    // Without parameters; "{0}" is the tutorial step (LogTutorialStepCompletion).
    static constexpr const char* kTutorialStepCompletedEvent = "tutorial_{0}_5 completed";
    static constexpr const char* kStepPlaceholder = "{0}";

    static constexpr const char* kParamId = "id";
    static constexpr const char* kParamLevelName = "level_name";
    static constexpr const char* kParamLevelTheme = "level_theme";
    static constexpr const char* kParamTime = "time";
    static constexpr const char* kParamOld = "old";
    static constexpr const char* kParamNew = "new";
    static constexpr const char* kParamType = "type";
    static constexpr const char* kParamValue = "value";
    static constexpr const char* kParamCompleted = "completed";

    // ---- user properties -----------------------------------------------------------------
    static constexpr const char* kUserOSProperty = "user_os";
    static constexpr const char* kUserLanguageProperty = "user_language";

    // ---- log lines -----------------------------------------------------------------------
    // Followed by the value's type name.
    static constexpr const char* kUnsupportedParameterType = "Unsupported parameter type: ";
    // The type name of an absent value.
    static constexpr const char* kAbsentTypeName = "null";
    // Followed by the parameter's name: an unsigned 64-bit value above the signed range.
    static constexpr const char* kParameterOutOfRange =
        "Parameter out of the 64-bit integer range: ";
    // Followed by the consent state the start-up applied.
    static constexpr const char* kInitializedMessage = "Analytics initialised with consent: ";
    // Followed by the status's name.
    static constexpr const char* kDependenciesUnresolved =
        "Analytics dependencies are not all resolved: ";
    // Each followed by the exception's message.
    static constexpr const char* kSetUserIDFailed = "Failed to set the analytics user id: ";
    static constexpr const char* kSetUserOSFailed =
        "Failed to set the analytics user property for the operating system: ";
    static constexpr const char* kSetUserLanguageFailed =
        "Failed to set the analytics user property for the language: ";

    // (name, value) pairs; values are boxed with Skein::Box.
    using Parameters = std::vector<std::pair<std::string, Skein::Value>>;

    // Applies the stored consent, keeps the player's id (creating it when missing), the
    // operating system and the language, and starts the client's dependency check. When the
    // check succeeds, its continuation (on a worker thread) switches collection on exactly
    // when the consent is Granted at that moment and then sends the id and the two user
    // properties. Main thread.
    static void InitializeAnalyticsWithConsent();
    // Consent settings {analytics storage, ad storage} both granted or both denied, then
    // collection on exactly when granted. The player's answers go through
    // ApplyConsentState, which also keeps the copy the start-up's continuation reads.
    static void SetConsent(bool consentGiven);
    // Each is one call of the client; a failure is logged and goes no further.
    static void SetUserID(const std::string& userId);
    static void SetUserOS(const std::string& userOS);
    static void SetUserLanguage(const std::string& userLanguage);
    // Integers of 32 and 64 bits go as int64, float and double as double, text as text. A
    // value of any other type, or an absent one, is left out with a warning; the event is
    // still sent. Parameters keep their order.
    static void LogEvent(const std::string& eventName, const Parameters& parameters);
    static void LogTutorialStepCompletion(int stepIndex);

    // Applies `state` with SetConsent (granted exactly for Granted) and keeps it for the
    // start-up's continuation, which runs on a worker thread and so never reads the store.
    // The continuation reads and applies that copy under the same lock, so an answer given
    // while the check completes is never undone by the older state. Main thread.
    static void ApplyConsentState(ConsentState state);
    static void ResetForTests();

private:
    static inline std::mutex consentMutex;
    static inline ConsentState consentCopy = ConsentState::Unknown;
};
