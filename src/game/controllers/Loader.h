#pragma once

#include "engine/core/Behaviour.h"

// The boot component: moves on to the game's first scene, asking again every frame until
// the load has replaced the boot scene.
class Loader : public engine::Behaviour {
public:
    static constexpr int kFirstSceneIndex = 1;

protected:
    void Update() override;
};
