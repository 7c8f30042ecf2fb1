#include "GameSceneParts.h"

#include <string>

#include "GameScenes.h"
#include "MenuLook.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/controllers/level/LevelCatalogue.h"
#include "game/model/Vars.h"
#include "game/ui/LocalStrings.h"
#include "game/views/FText.h"
#include "game/views/TextDigitalNavigateView.h"

namespace {

using engine::GameObject;
using scenes::look::Steps;

// The heads-up card in the top left corner: the level's number over a sign that scrolls its
// name.
constexpr engine::Vector2 kCardSize{Steps(30), Steps(13)};
constexpr engine::Vector2 kSignSize{Steps(27), Steps(5)};
constexpr float kMargin = Steps(3);
constexpr engine::Color kCardColor{0.15f, 0.16f, 0.21f, 0.88f};  // the menus' surface, see-through
constexpr engine::Color kSignColor{0.06f, 0.07f, 0.09f, 1};      // an unlit display
// The sign's characters: one a step, fourteen in the window.
constexpr int kSignCharacters = 14;
constexpr float kSignStep = 0.2f;

// The level's name in the player's language; the game's name for a level without one.
std::string LevelName() {
    const std::string name = LevelCatalogue::LoadLevelInfo(Vars::Level)->Name;
    return name.empty() ? GameScenes::kGameTitle : name;
}

engine::Text* AddLeftText(GameObject* parent, const char* name, const std::string& text,
                          scenes::look::Type type, engine::Color color) {
    engine::Text* label = scenes::look::AddText(parent, name, text, type, color);
    label->horizontalAlignment = engine::HorizontalAlignment::Left;
    return label;
}

}  // namespace

namespace scenes {

void BuildHud() {
    GameObject* canvas = look::AddSafeArea(look::AddScreenCanvas("HudCanvas", 0));

    // The heads-up texts only tell: the board under them still takes the pointer.
    engine::Image* card = look::AddPanel(canvas, "LevelCard", kCardColor, kCardSize);
    card->raycastTarget = false;
    look::Place(&card->gameObject(), {0, 1}, kCardSize, {kMargin, -kMargin});
    // "Level " and the number: the label's own text is the part that stays.
    engine::Text* level =
        AddLeftText(&card->gameObject(), "txtLevel", LocalStrings::GetOr("level", "Level") + " ",
                    look::Type::Heading, look::kInk);
    look::Place(&level->gameObject(), {0, 1}, {kSignSize.x, Steps(5)}, {Steps(1.5f), -Steps(1.5f)});
    level->gameObject().AddComponent<FText>();

    engine::Image* sign = look::AddPanel(&card->gameObject(), "Sign", kSignColor, kSignSize);
    sign->raycastTarget = false;
    look::Place(&sign->gameObject(), {0, 0}, kSignSize, {Steps(1.5f), Steps(1.5f)});
    engine::Text* signText =
        AddLeftText(&sign->gameObject(), "SignText", "", look::Type::Body, look::kAccent);
    look::Place(&signText->gameObject(), {0, 0.5f}, {kSignSize.x - Steps(3), Steps(4)},
                {Steps(1.5f), 0});
    auto* marquee = signText->gameObject().AddComponent<TextDigitalNavigateView>();
    marquee->textStart = LevelName();
    marquee->TextComponent = signText;
    marquee->charsCount = kSignCharacters;
    marquee->time = kSignStep;

    engine::Text* version =
        AddLeftText(canvas, "txtVersion", "", look::Type::Caption, look::kInkMuted);
    look::Place(&version->gameObject(), {0, 0}, {Steps(20), Steps(3)}, {kMargin, Steps(2)});
    version->gameObject().AddComponent<FText>();
}

}  // namespace scenes
