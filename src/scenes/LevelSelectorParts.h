#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector.h"

class AddThemeToContainer;
class UILevelController;

// The pieces the "LevelSelector" scene is built from, one file each.
namespace scenes {

// The theme cards: the card template with its mascot, the mascots' moves (one animator
// controller per theme, registered by the theme's id) and the carousel's buttons.
engine::Prefab ThemeCardPrefab();
void RegisterMascotMoves();
void AddCarouselButtons(AddThemeToContainer& carousel);

// The level cells and the pages that hold them.
engine::Prefab LevelCellPrefab();
engine::Prefab LevelPagePrefab();

// The preview window of a level over the whole canvas, hidden; its texts and buttons are
// given to `controller`.
void AddLevelPreview(engine::GameObject* canvas, UILevelController& controller);

}  // namespace scenes
