#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/ui/PointerHandlers.h"

// For trying out pointer and selection in a scene: plays its feedback when a pointer enters
// its object, and once each time its object becomes the interface's selected object.
class TestPointer : public engine::Behaviour, public engine::IPointerEnterHandler {
public:
    // Setting (may be absent).
    engine::Ref<engine::FeedbackPlayer> MyPlayer;
    // Whether its object was selected in the previous frame.
    bool selected = false;

    void OnPointerEnter(const engine::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    void Play();
};
