#pragma once

#include "VideoManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Object.h"

// Plays one of the mascot's celebrations each time the win screen opens.
class CelebrationOnWin final : public engine::Behaviour {
public:
    engine::Ref<VideoManager> videoManager;

protected:
    void Awake() override;

private:
    engine::EventConnection postWin_;
};
