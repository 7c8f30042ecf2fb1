#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"

// Tints the sprite of a music switch: `offColor` while music.disabled equals `buttonState`,
// `onColor` otherwise. It follows the path `dataPath` but always reads music.disabled, so
// it belongs on music switches only.
class AudioMuteVB : public engine::Behaviour {
public:
    // Set before the component is created.
    std::string dataPath;
    engine::Color onColor{1, 1, 1, 1};
    engine::Color offColor{1, 1, 1, 1};
    bool buttonState = false;
    // The sprite of its object, taken when it is created.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void Refresh();

protected:
    void Awake() override;
};
