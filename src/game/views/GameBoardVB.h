#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "RevealEffectMarks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/model/BoardDimensions.h"
#include "game/model/SpotData.h"
#include "game/model/SpotState.h"
#include "game/views/spots/ISpotDataReceiver.h"
#include "game/views/spots/ISpotMaterialReceiver.h"
#include "game/views/spots/ISpotStateReceiver.h"

// Plays a reveal effect at each spot whose colour has just come into view, from a pool of
// reusable effect objects, and the two board-wide feedbacks of a reveal: one repeating while
// waves keep appearing, and a final one when a long reveal shows its last spots. It reads the
// board, the spot states and the board's dimensions from the store every frame, and the
// colours the rules scheduled since the last frame (a new grid is walked whole); nothing
// calls it. A flood asks for thousands of effects in a frame, so each frame's requests are
// shuffled and capped (2000 a second, at least 40 a frame), and the pool grows by at most
// 10 objects a frame, up to 1000.
class GameBoardVB : public engine::Behaviour {
public:
    static constexpr int MAX_EFFECTS = 1000;
    static constexpr int MAX_NEW_EFFECTS_PER_UPDATE = 10;
    static constexpr int MIN_DISPLAY_EFFECTS_CAP = 40;
    static constexpr const char* kNoPooledEffect =
        "GameBoardVB: the reveal effect template has no IPooledEffect; no reveal effects are made.";
    static constexpr const char* kNoTemplate =
        "GameBoardVB: no reveal effect template is set; no reveal effects are made.";

    // Settings, set in the scene before the component is created.
    engine::Ref<engine::GameObject> effectParent;     // effects are made under it (or at the root)
    engine::Prefab revealEffect;                      // carries the spot views and an IPooledEffect
    std::shared_ptr<engine::Material> colorMaterial;  // copied once per spot colour ("_Color")
    engine::Ref<engine::FeedbackPlayer> continuousRevealEffect;
    engine::Ref<engine::FeedbackPlayer> finalRevealEffect;
    double minContinuousRevealInterval = 0.04;  // seconds of game time
    double minFinalEffectTime = 1.5;            // seconds a reveal was pending, at least

    // The effects placed in a frame of `frameTime` seconds at most: frameTime x 2000 rounded
    // to the nearest integer, halves to even, and never fewer than MIN_DISPLAY_EFFECTS_CAP.
    static int EffectsCap(float frameTime);

    // The per-frame pass: asks for an effect at every spot whose colour has come into view,
    // places the frame's share of them and plays the board-wide feedbacks.
    void OnSpotStateChanged();
    // Places a pooled effect at the spot in column x, row y; without a pooled object and no
    // room to make one this frame, the request is lost.
    void PutEffectAt(std::int32_t x, std::int32_t y, const SpotData& data, ConstSpotState state,
                     const BoardDimensions& boardDimensions);
    // Makes one more effect object, inactive; false when none can be made (no usable
    // template).
    bool AddNewEffectToPool();
    // Plays the continuous feedback at game time `time` unless it played less than
    // minContinuousRevealInterval before.
    void PlayContinuousEffect(double time);

    // Effect objects made so far; never decreases.
    int count() const { return count_; }
    int createdThisUpdate() const { return createdThisUpdate_; }
    std::size_t pooledEffects() const { return revealEffectsPool_.size(); }
    bool pendingReveals() const { return pendingReveals_; }
    float revealTimer() const { return revealTimer_; }
    double lastContinuousRevealTime() const { return lastContinuousRevealTime_; }
    // The material of spots of `color` (exact components), once one has been placed.
    std::shared_ptr<engine::Material> MaterialFor(const engine::Color& color) const;
    const RevealEffectMarks& effectsShown() const { return effectsShown_; }

protected:
    void Awake() override;
    void Update() override;

private:
    // An effect object and its views, found once when it is made.
    struct RevealEffect {
        engine::Ref<engine::GameObject> object;
        std::vector<ISpotStateReceiver*> spotStateReceivers;
        std::vector<ISpotDataReceiver*> spotDataReceivers;
        std::vector<ISpotMaterialReceiver*> spotMaterialReceivers;
        bool pooled = true;
    };

    void ReturnToPool(RevealEffect& effect);
    // The head of the pool, made on demand when there is room; null when none.
    RevealEffect* TakeFromPool();
    // The material of the spot's colour, made on its first use; null for an empty spot or
    // without colorMaterial.
    std::shared_ptr<engine::Material> MaterialOf(const SpotData& data);
    void PlayBoardFeedback(bool newEffects, bool pendingBefore, double now);

    std::vector<std::unique_ptr<RevealEffect>> effects_;
    std::deque<RevealEffect*> revealEffectsPool_;
    std::vector<std::pair<engine::Color, std::shared_ptr<engine::Material>>> materials_;
    RevealEffectMarks effectsShown_;
    // This frame's requests, as row-major cells of the board; reused from frame to frame.
    std::vector<std::int32_t> effectRequests_;
    int count_ = 0;
    int createdThisUpdate_ = 0;
    bool pendingReveals_ = false;
    double lastContinuousRevealTime_ = 0;
    float revealTimer_ = 0;
    bool templateRefused_ = false;
};
