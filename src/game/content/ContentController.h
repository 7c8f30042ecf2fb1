#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/services/SystemLanguage.h"
#include "skeinworks/client/data/DataStore.h"
#include "skeinworks/client/data/ValueTraits.h"

namespace TessaroContent {

// Puts the game's content into the default store once per run. When created it stores the
// text resource "content" under "content" and registers the persisted completion flag of
// every level; before its first frame it chooses the player's language and links every
// string to its text in that language under "LocalStrings.<id>".
//
// Content that cannot be read or stored is logged once, saying where; the game goes on
// with what was stored, no completion flags are registered and "loading" stays LOADING.
class ContentController : public engine::Behaviour {
public:
    enum class LoadingState : std::int32_t { LOADING = 0, COMPLETE = 1 };

    static constexpr const char* kContentResource = "content";
    static constexpr const char* kCompletedDefault = "False";
    // The language used when the player's language has no text at all.
    static constexpr const char* kFallbackLanguage = "en";

    // The last created controller.
    static inline engine::Ref<ContentController> Instance;

    // Loads, parses and expands the content resource into `datastore`. False, with the
    // error logged, when the resource is missing or its content cannot be read or stored.
    static bool InitializeContent(Skein::DataStore& datastore);
    // The language code of the content's string columns; "en" for a language the game does
    // not know.
    static std::string GetLanguageCode(engine::SystemLanguage language);

    // Registers the persisted flag "level.<id>.completed" (default "False") of every level
    // row, in row order.
    void LoadLevelCompletition();
    // Chooses `lang` when some string has a text in it, else "en"; stores the choice at
    // "localization" and links "LocalStrings.<id>" to every string's text in that language.
    void SetLanguage(const std::string& lang);

protected:
    void Awake() override;
    void Start() override;

private:
    bool contentStored_ = false;
};

}  // namespace TessaroContent

template <>
struct Skein::EnumInfo<TessaroContent::ContentController::LoadingState> {
    using State = TessaroContent::ContentController::LoadingState;
    static constexpr std::string_view kName = "LoadingState";
    static constexpr std::array kMembers = {std::pair{"LOADING", State::LOADING},
                                            std::pair{"COMPLETE", State::COMPLETE}};
};
