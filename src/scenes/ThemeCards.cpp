/*
 * Builds the theme carousel's card and turn buttons as prefabs, and the animator controllers that
 * move the mascots. The table kMascots drives both sides: RegisterMascotMoves registers a
 * controller under each theme's name, and AddMascot finds them by the same names when a card is
 * built, so the registration must come first. The card's prefab is the same for all themes, with a
 * blank name and a muted mascot; the mascot's colour comes from its idle clip.
 */
#include "LevelSelectorParts.h"

#include <memory>
#include <string>

#include "MenuLook.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Button.h"
#include "game/ui/AddThemeToContainer.h"
#include "game/ui/AnimatedTockController.h"
#include "game/views/options/DefaultButtonVB.h"

namespace scenes {
namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::GameObject;

constexpr engine::Vector2 kCardSize{look::Steps(50), look::Steps(55)};
constexpr float kMascotSize = look::Steps(25);
constexpr float kMascotY = look::Steps(5);
constexpr float kEyeSize = look::Steps(3.5f);
constexpr float kTurnButtonSize = look::Steps(8);
constexpr float kIdleSeconds = 2.4f;
constexpr float kExitSeconds = 0.3f;

// How a theme's mascot moves while it waits, and its colour.
struct Mascot {
    // Also the name under which the theme's controller is registered and found.
    const char* theme;
    engine::Color color;
    // The curves of its idle clip, over kIdleSeconds.
    void (*moves)(engine::AnimationClip& idle);
};

// There and back again over the idle clip: `rest` at the ends, `far` halfway.
AnimationCurve Swing(float rest, float far) {
    // Swing(1, 1.08f) gives 1 at 0 s, 1.08 at 1.2 s and 1 again at 2.4 s; with equal ends the clip
    // can repeat without a jump.
    return AnimationCurve({{0, rest}, {kIdleSeconds / 2, far}, {kIdleSeconds, rest}});
}

// The order here is the order of the controllers that AddMascot hands to AnimatedTockController.
const Mascot kMascots[] = {
    {"theme_animals",
     {0.91f, 0.64f, 0.40f, 1},
     [](engine::AnimationClip& idle) {  // hops
         // The curve sets the height itself, not an offset, so it starts from kMascotY, where
         // AddMascot places the body.
         idle.SetCurve(AnimatedProperty::LocalPositionY,
                       Swing(kMascotY, kMascotY + look::Steps(2)));
     }},
    {"theme_food",
     {0.88f, 0.50f, 0.55f, 1},
     [](engine::AnimationClip& idle) {  // wobbles like a jelly
         // Width grows while height shrinks, which keeps the area nearly the same: 1.08 * 0.92 =
         // 0.99 at the far point.
         idle.SetCurve(AnimatedProperty::LocalScaleX, Swing(1, 1.08f));
         idle.SetCurve(AnimatedProperty::LocalScaleY, Swing(1, 0.92f));
     }},
    {"theme_objects",
     {0.49f, 0.64f, 0.90f, 1},
     [](engine::AnimationClip& idle) {  // sways
         // Starts and ends in the middle, with the left end at 0.6 s and the right one at 1.8 s;
         // Swing, with its single turning point, cannot give this.
         idle.SetCurve(AnimatedProperty::LocalPositionX,
                       AnimationCurve({{0, 0},
                                       {kIdleSeconds / 4, -look::Steps(1.5f)},
                                       {kIdleSeconds * 3 / 4, look::Steps(1.5f)},
                                       {kIdleSeconds, 0}}));
     }},
    {"theme_landscapes",
     {0.52f, 0.78f, 0.56f, 1},
     [](engine::AnimationClip& idle) {  // breathes
         idle.SetScaleCurve(Swing(1, 1.06f));
     }},
};

// A mascot's moves: its idle clip, and the "exit" trigger that shrinks it away.
std::shared_ptr<engine::AnimatorController> MascotMoves(const Mascot& mascot) {
    auto idle = std::make_shared<engine::AnimationClip>("Idle", kIdleSeconds, true);
    mascot.moves(*idle);
    // The clip colours the body, since the card's prefab knows no theme. Alpha has no curve and
    // stays as the image has it.
    idle->SetCurve(AnimatedProperty::ColorR, AnimationCurve::Constant(0, 1, mascot.color.r));
    idle->SetCurve(AnimatedProperty::ColorG, AnimationCurve::Constant(0, 1, mascot.color.g));
    idle->SetCurve(AnimatedProperty::ColorB, AnimationCurve::Constant(0, 1, mascot.color.b));
    auto exit = std::make_shared<engine::AnimationClip>("Exit", kExitSeconds);
    // Shrinks from full size to a tenth of it in 0.3 s. No transition leads back from Exit.
    exit->SetScaleCurve(AnimationCurve::EaseInOut(0, 1, kExitSeconds, 0.1f));
    auto controller = std::make_shared<engine::AnimatorController>(mascot.theme);
    controller->AddState("Idle", idle);
    controller->AddState("Exit", exit);
    controller->AddTransition("Idle", AddThemeToContainer::kExitTrigger, "Exit");
    return controller;
}

// The round mascot with its two eyes, moving as its card's theme.
void AddMascot(GameObject& card) {
    GameObject* mascot = look::AddRect(&card, "Mascot");
    look::Place(mascot, {0.5f, 0.5f}, {kMascotSize, kMascotSize}, {0, kMascotY});
    auto* body = mascot->AddComponent<engine::Image>();
    // A corner radius of half the side turns the square into a circle.
    body->sprite = look::RoundedRect({kMascotSize, kMascotSize}, kMascotSize / 2);
    body->color = look::kInkMuted;
    // Lets the pointer through to the card's face, which carries the button.
    body->raycastTarget = false;
    // As children of the mascot, the eyes follow its moves and its shrinking.
    for (const float side : {-1.0f, 1.0f}) {
        engine::Image* eye = look::AddPanel(mascot, "Eye", look::kBackdrop, {kEyeSize, kEyeSize});
        eye->sprite = look::RoundedRect({kEyeSize, kEyeSize}, kEyeSize / 2);
        eye->raycastTarget = false;
        look::RectOf(&eye->gameObject())
            .SetAnchoredPosition({side * look::Steps(4), look::Steps(3)});
    }
    mascot->AddComponent<engine::Animator>();
    auto* moves = mascot->AddComponent<AnimatedTockController>();
    for (const Mascot& known : kMascots) {
        moves->animatorControllers.push_back(engine::AnimatorController::Find(known.theme));
    }
}

// The builder keeps `arrow` as a bare pointer, so the text must outlive the prefab, as string
// literals do.
engine::Prefab TurnButton(const char* name, const char* arrow, engine::Vector2 at) {
    engine::Prefab button = engine::Prefab::WithTransform<
        engine::RectTransform>(name, [arrow](GameObject& root) {
        auto* face = root.AddComponent<engine::Image>();
        face->sprite = look::RoundedRect({kTurnButtonSize, kTurnButtonSize}, kTurnButtonSize / 2);
        face->color = look::kRaised;
        look::Fill(&look::AddText(&root, "Arrow", arrow, look::Type::Heading)->gameObject());
        look::TintStates(*root.AddComponent<engine::Button>(), face->color);
    });
    button.sizeDelta = {kTurnButtonSize, kTurnButtonSize};
    button.localPosition = {at.x, at.y, 0};
    return button;
}

}  // namespace

void RegisterMascotMoves() {
    for (const Mascot& mascot : kMascots) {
        engine::AnimatorController::Register(MascotMoves(mascot));
    }
}

engine::Prefab ThemeCardPrefab() {
    engine::Prefab card =
        engine::Prefab::WithTransform<engine::RectTransform>("ThemeCard", [](GameObject& root) {
            auto* face = root.AddComponent<engine::Image>();
            face->sprite = look::RoundedRect(kCardSize, look::kCorner * 2);
            face->color = look::kSurface;
            look::TintStates(*root.AddComponent<engine::Button>(), face->color);
            root.AddComponent<DefaultButtonVB>();
            AddMascot(root);
            engine::Text* name = look::AddText(&root, "ThemeName", "", look::Type::Heading);
            look::Place(&name->gameObject(), {0.5f, 0},
                        {kCardSize.x - look::Steps(4), look::Steps(7)}, {0, look::Steps(5)});
        });
    card.sizeDelta = kCardSize;
    return card;
}

void AddCarouselButtons(AddThemeToContainer& carousel) {
    // Beside the card on a wide screen; under it, side by side, on a phone.
    const float beside = kCardSize.x / 2 + look::Steps(4) + kTurnButtonSize / 2;
    // In steps from the card's middle, 27.5 + 3 + 4 = 34.5 down, which leaves 3 between the card's
    // edge and the button's.
    const float under = -(kCardSize.y / 2 + look::Steps(3) + kTurnButtonSize / 2);
    // Centres 6 steps either side of the middle leave 4 steps between the two buttons.
    const float apart = look::Steps(2) + kTurnButtonSize / 2;
    carousel.prevButton = TurnButton("PreviousTheme", "\u2039", {-beside, 0});
    carousel.nextButton = TurnButton("NextTheme", "\u203a", {beside, 0});
    carousel.prevButtonMobile = TurnButton("PreviousTheme", "\u2039", {-apart, under});
    carousel.nextButtonMobile = TurnButton("NextTheme", "\u203a", {apart, under});
}

}  // namespace scenes
