#include "LevelSelectorParts.h"

#include <memory>

#include "MenuLook.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "game/ui/UIThemePageLevel.h"

namespace scenes {
namespace {

using engine::GameObject;

constexpr float kPictureSize = look::Steps(19);
constexpr float kNameHeight = look::Steps(4);
// A picture not yet earned shows as a dim shape of itself.
constexpr engine::Color kObscured{0.22f, 0.24f, 0.30f, 1};
constexpr engine::Color kLockShade{0.06f, 0.07f, 0.09f, 0.55f};
constexpr float kMarkerSize = look::Steps(5);

}  // namespace

engine::Prefab LevelCellPrefab() {
    auto obscuring = std::make_shared<engine::Material>(engine::Shader::Find("Unlit"));
    obscuring->renderState = {
        .blend = engine::BlendMode::Alpha, .depthTest = false, .depthWrite = false};
    obscuring->SetColor("_Color", kObscured);
    engine::Prefab cell = engine::Prefab::WithTransform<engine::RectTransform>(
        "LevelCell", [obscuring](GameObject& root) {
            auto* picture = root.AddComponent<engine::Image>();
            picture->SetMaterial(obscuring);
            auto* open = root.AddComponent<engine::Button>();
            const engine::Vector2 size{kPictureSize, kPictureSize};

            // The children in the order the pages use them.
            engine::Image* lock = look::AddPanel(&root, "Lock", kLockShade, size);
            lock->raycastTarget = false;
            look::Fill(&look::AddLocalText(&lock->gameObject(), "Locked", "ui_locked",
                                           look::Type::Caption, look::kInkMuted)
                            ->gameObject());

            engine::Image* cover = look::AddPanel(&root, "Cover", look::kRaised, size);
            look::Fill(&look::AddText(&cover->gameObject(), "Check", "\u2713", look::Type::Title,
                                      look::kAccent)
                            ->gameObject());
            // The cover's own button lifts it off the picture.
            look::TintStates(*cover->gameObject().AddComponent<engine::Button>(), cover->color);

            engine::Image* frame = look::AddPanel(&root, "Frame", look::kRaised, size);
            frame->sprite = look::RoundedRect(size, look::kCorner, look::Steps(0.25f));
            frame->raycastTarget = false;
            // The frame shows the cell's state: it lights up when the keyboard is on it.
            open->targetGraphic = frame;
            look::TintStates(*open, frame->color);

            engine::Text* name = look::AddText(&root, "Name", "", look::Type::Caption);
            look::Place(&name->gameObject(), {0.5f, 0},
                        {kPictureSize + look::Steps(2), kNameHeight},
                        {0, -kNameHeight - look::Steps(1)});

            // Keeps the marker at its place in the cells' child order.
            look::AddRect(&root, "Spacer");

            engine::Image* marker =
                look::AddPanel(&root, "Playable", look::kAccent, {kMarkerSize, kMarkerSize});
            marker->sprite = look::RoundedRect({kMarkerSize, kMarkerSize}, kMarkerSize / 2);
            marker->raycastTarget = false;
            look::Place(&marker->gameObject(), {1, 0}, {kMarkerSize, kMarkerSize},
                        {-look::Steps(1), look::Steps(1)});
            look::Fill(&look::AddText(&marker->gameObject(), "Play", "\u25b6", look::Type::Caption,
                                      look::kInkOnAccent)
                            ->gameObject());
        });
    cell.sizeDelta = {kPictureSize, kPictureSize};
    return cell;
}

engine::Prefab LevelPagePrefab() {
    return engine::Prefab::WithTransform<engine::RectTransform>("LevelPage", [](GameObject& root) {
        look::Fill(&root);
        // A cell is its picture; its name stands in the row gap below it.
        auto* grid = root.AddComponent<engine::GridLayout>();
        grid->cellSize = {kPictureSize, kPictureSize};
        grid->spacing = {look::Steps(3), kNameHeight + look::Steps(3)};
    });
}

}  // namespace scenes
