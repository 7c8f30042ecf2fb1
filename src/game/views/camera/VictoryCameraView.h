#pragma once

#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "game/model/BoardDimensions.h"

// Places the victory camera, on its virtual camera's object, over the whole board with a
// 50 % margin, on every board.
class VictoryCameraView : public engine::Behaviour {
protected:
    void Awake() override;

private:
    void OnDimensions(BoardDimensions dimensions);

    engine::Ref<engine::VirtualCamera> virtualCamera;
};
