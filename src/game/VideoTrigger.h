#pragma once

#include "VideoManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// Plays a celebration when the space key goes down.
class VideoTrigger final : public engine::Behaviour {
public:
    engine::Ref<VideoManager> videoManager;

protected:
    void Update() override;
};
