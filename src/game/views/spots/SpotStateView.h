#pragma once

#include "ISpotDataReceiver.h"
#include "ISpotStateReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/feedback/FeedbackPlayer.h"

// Shows a spot as uncovered grey, uncovered empty or coloured, with one of three children.
// The coloured child comes when the spot's colour is due, by a delayed call, with the
// "spotOutline" sound and the correct-guess feedback.
class SpotStateView : public engine::Behaviour,
                      public ISpotDataReceiver,
                      public ISpotStateReceiver {
public:
    static constexpr const char* kShowCorrectColor = "ShowCorrectColor";

    // Settings: the three looks, and the feedback played with the colour (may be absent).
    engine::Ref<engine::GameObject> revealedObj;
    engine::Ref<engine::GameObject> coloredObj;
    engine::Ref<engine::GameObject> emptyObj;
    engine::Ref<engine::FeedbackPlayer> correctEffects;

    void SetSpotData(const SpotData& spotData) override;
    void SetSpotState(ConstSpotState spotState) override;

    bool showingColorAfterDelay() const { return showingColorAfterDelay_; }
    double showingColorAt() const { return showingColorAt_; }

protected:
    void Awake() override;

private:
    void Reevaluate();
    void ShowCorrectColor();

    SpotData spotData_;
    // The fields of the last state given that the view reads; a cleared state at first.
    bool isRevealed_ = false;
    bool showColor_ = false;
    double showColorTime_ = 0;
    bool prevShowCorrect_ = false;
    bool prevShowRevealed_ = false;
    bool prevShowEmpty_ = false;
    bool showingColorAfterDelay_ = false;
    double showingColorAt_ = -1;
};
