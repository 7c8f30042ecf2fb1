/*
 * Turns newly shown spot colours into placed effect objects, frame by frame. Update resets the
 * frame's creation budget, runs the pass that collects, samples and places the requests, then
 * spends the rest of the budget on growing the pool. Placing takes an object from the front of the
 * pool, and the callback given to its IPooledEffect puts it at the back again. The pass also keeps
 * the pending flag and the timer that decide between the continuous and the final feedback.
 */
#include "GameBoardVB.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "game/controllers/BoardController.h"
#include "game/model/BoardState.h"
#include "game/model/SpotStateGrid.h"
#include "game/model/Vars.h"
#include "game/views/spots/IPooledEffect.h"

namespace {

constexpr float kEffectsPerSecond = 2000;
constexpr const char* kPooledName = "pooled";

}  // namespace

int GameBoardVB::EffectsCap(float frameTime) {
    // In single precision, rounded in the default mode: to nearest, halves to even.
    const float effects = std::nearbyint(frameTime * kEffectsPerSecond);
    // Written as a negated comparison so that NaN gets the minimum too. A frame of 0.016 s gives
    // 32 and is raised to 40; one of 0.05 s gives 100.
    if (!(effects > static_cast<float>(MIN_DISPLAY_EFFECTS_CAP))) {
        return MIN_DISPLAY_EFFECTS_CAP;
    }
    // As a float the int maximum rounds up to 2147483648, so a value that reaches it must be
    // caught before the cast, which would be undefined.
    if (effects >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(effects);
}

void GameBoardVB::Awake() {
    // Every copy starts inactive: it is shown only when placed.
    revealEffect.SetActive(false);
}

void GameBoardVB::Update() {
    // Must come before the pass, since objects made on demand while placing count against the same
    // budget.
    createdThisUpdate_ = 0;
    OnSpotStateChanged();
    while (count_ < MAX_EFFECTS && createdThisUpdate_ < MAX_NEW_EFFECTS_PER_UPDATE &&
           AddNewEffectToPool()) {
    }
}

void GameBoardVB::OnSpotStateChanged() {
    const double now = Vars::GameCurrentTime();
    const BoardDimensions dimensions = Vars::BoardDimensions();
    const std::shared_ptr<BoardState> board = Vars::Board();
    const std::shared_ptr<const SpotStateGrid> states = Vars::SpotStates();
    // One cell number indexes both grids below, so their sizes must agree. On this path
    // TakeScheduledColours is not called and the timer keeps its value.
    if (!board || !states || board->Width() != states->Width() ||
        board->Height() != states->Height()) {
        return;
    }
    // Saved before the walk's result replaces it: the feedback must know whether a reveal was
    // already running.
    const bool pendingBefore = pendingReveals_;
    const RevealEffectMarks::Walk walk =
        effectsShown_.Mark(*states, BoardController::TakeScheduledColours(), now, effectRequests_);
    pendingReveals_ = walk.pendingReveals;

    // Only the requests that get an effect are shuffled into place: each draw of the shuffle
    // fixes one position for good, so the first `placed` are those of a full shuffle.
    const int requests = static_cast<int>(effectRequests_.size());
    const int placed = std::min(requests, EffectsCap(engine::Time::deltaTime()));
    for (int i = 0; i < placed; ++i) {
        std::swap(effectRequests_[static_cast<std::size_t>(i)],
                  effectRequests_[static_cast<std::size_t>(engine::Random::Range(i, requests))]);
    }
    const std::int32_t width = board->Width();
    for (int i = 0; i < placed; ++i) {
        // Cells are row-major: on a board 10 wide, cell 23 is x 3, y 2. At takes the row first.
        const std::int32_t cell = effectRequests_[static_cast<std::size_t>(i)];
        const std::int32_t x = cell % width;
        const std::int32_t y = cell / width;
        PutEffectAt(x, y, board->At(y, x), (*states)[static_cast<std::size_t>(cell)], dimensions);
    }
    // The rest stay marked and never get an effect for this showing of their colour.
    effectRequests_.clear();

    // Must run before the timer is updated. On the frame that shows the last spots nothing is
    // pending, so the next line sets the timer to 0, and the final feedback could then never pass
    // its minimum time.
    PlayBoardFeedback(walk.newEffects, pendingBefore, now);
    revealTimer_ = pendingReveals_ ? revealTimer_ + engine::Time::deltaTime() : 0.0f;
}

void GameBoardVB::PlayBoardFeedback(bool newEffects, bool pendingBefore, double now) {
    if (!newEffects) {
        return;
    }
    if (!pendingBefore) {
        // The first spots of a reveal only start the clock.
        lastContinuousRevealTime_ = now;
        return;
    }
    // New effects with nothing left pending mean the last wave. With the default of 1.5, a timer
    // at 1.6 gives the final feedback, while a shorter reveal falls through to the continuous one.
    if (!pendingReveals_ && revealTimer_ > minFinalEffectTime) {
        if (engine::FeedbackPlayer* finalEffect = finalRevealEffect.get()) {
            finalEffect->Play();
        }
        return;
    }
    PlayContinuousEffect(now);
}

void GameBoardVB::PlayContinuousEffect(double time) {
    if (time - lastContinuousRevealTime_ < minContinuousRevealInterval) {
        return;
    }
    if (engine::FeedbackPlayer* continuous = continuousRevealEffect.get()) {
        continuous->Play();
    }
    // Stamped even when no player is set, but not when the call came too early, so the interval
    // runs from the last accepted call.
    lastContinuousRevealTime_ = time;
}

GameBoardVB::RevealEffect* GameBoardVB::TakeFromPool() {
    // Each turn returns or removes one dead entry, so the loop ends.
    for (;;) {
        if (revealEffectsPool_.empty()) {
            if (count_ >= MAX_EFFECTS || createdThisUpdate_ >= MAX_NEW_EFFECTS_PER_UPDATE ||
                !AddNewEffectToPool()) {
                return nullptr;
            }
        }
        RevealEffect* effect = revealEffectsPool_.front();
        revealEffectsPool_.pop_front();
        // An object destroyed by someone else is dropped from the pool for good.
        if (effect->object) {
            // Cleared on the way out; while it is set, ReturnToPool ignores the object.
            effect->pooled = false;
            return effect;
        }
    }
}

void GameBoardVB::PutEffectAt(std::int32_t x, std::int32_t y, const SpotData& data,
                              ConstSpotState state, const BoardDimensions& boardDimensions) {
    RevealEffect* effect = TakeFromPool();
    if (effect == nullptr) {
        return;
    }
    engine::GameObject& object = *effect->object;
    const engine::Vector3& centre = boardDimensions.BoardBounds.center;
    const engine::Vector3& extents = boardDimensions.BoardBounds.extents;
    const engine::Vector2& spot = boardDimensions.SpotSize;
    // Row 0 is the top row, and the half steps aim at the middle of a spot: with centre (0, 0),
    // extents (5, 5) and spots of size 1, spot (0, 0) lies at (-4.5, 4.5).
    object.transform().SetPosition({centre.x - extents.x + (static_cast<float>(x) + 0.5f) * spot.x,
                                    centre.y + extents.y - (static_cast<float>(y) + 0.5f) * spot.y,
                                    centre.z});
    object.SetName(revealEffect.name() + " (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    // The views' enabling steps run now, still with the previous spot's values.
    object.SetActive(true);
    for (ISpotDataReceiver* receiver : effect->spotDataReceivers) {
        receiver->SetSpotData(data);
    }
    if (const std::shared_ptr<engine::Material> material = MaterialOf(data)) {
        for (ISpotMaterialReceiver* receiver : effect->spotMaterialReceivers) {
            receiver->SetMaterial(material);
        }
    }
    for (ISpotStateReceiver* receiver : effect->spotStateReceivers) {
        receiver->SetSpotState(state);
    }
}

std::shared_ptr<engine::Material> GameBoardVB::MaterialOf(const SpotData& data) {
    // The lookup comes first, so even an empty spot gets a material if an earlier spot made one
    // for the same colour.
    if (std::shared_ptr<engine::Material> made = MaterialFor(data.color)) {
        return made;
    }
    if (data.isEmpty || !colorMaterial) {
        return nullptr;
    }
    // A copy is coloured so that the shared colorMaterial stays unchanged; later spots of this
    // colour share the copy.
    auto material = std::make_shared<engine::Material>(*colorMaterial);
    material->SetColor("_Color", data.color);
    return materials_.emplace_back(data.color, std::move(material)).second;
}

std::shared_ptr<engine::Material> GameBoardVB::MaterialFor(const engine::Color& color) const {
    const auto found = std::find_if(materials_.begin(), materials_.end(),
                                    [&](const auto& entry) { return entry.first == color; });
    return found != materials_.end() ? found->second : nullptr;
}

bool GameBoardVB::AddNewEffectToPool() {
    // Once refused, the template is not tried again, which keeps the error from being logged every
    // frame.
    if (templateRefused_) {
        return false;
    }
    if (!revealEffect) {
        templateRefused_ = true;
        engine::Services::Console().Error(kNoTemplate);
        return false;
    }
    engine::GameObject* parent = effectParent.get();
    engine::GameObject* copy =
        engine::Instantiate(revealEffect, parent != nullptr ? &parent->transform() : nullptr);
    auto* pooled = copy != nullptr ? copy->GetComponentInChildren<IPooledEffect>(true) : nullptr;
    if (pooled == nullptr) {
        // Without it an effect would never come back: the template is refused once.
        templateRefused_ = true;
        engine::Services::Console().Error(kNoPooledEffect);
        engine::DestroyImmediate(copy);
        return false;
    }
    auto effect = std::make_unique<RevealEffect>();
    effect->object = copy;
    effect->spotStateReceivers = copy->GetComponentsInChildren<ISpotStateReceiver>(true);
    effect->spotDataReceivers = copy->GetComponentsInChildren<ISpotDataReceiver>(true);
    effect->spotMaterialReceivers = copy->GetComponentsInChildren<ISpotMaterialReceiver>(true);
    RevealEffect* added = effects_.emplace_back(std::move(effect)).get();
    // The callback may run after the board is gone, so it holds a Ref and checks it. The raw
    // pointer stays valid while the board lives: effects_ owns each entry through a unique_ptr, so
    // growth does not move it, and no entry is removed.
    pooled->SetRepool([board = engine::Ref<GameBoardVB>(this), added] {
        if (GameBoardVB* owner = board.get()) {
            owner->ReturnToPool(*added);
        }
    });
    revealEffectsPool_.push_back(added);
    ++count_;
    ++createdThisUpdate_;
    return true;
}

void GameBoardVB::ReturnToPool(RevealEffect& effect) {
    engine::GameObject* object = effect.object.get();
    // A second return must do nothing, or the object would stand in the queue twice and serve two
    // spots at once.
    if (effect.pooled || object == nullptr) {
        return;
    }
    // Marked before the object is switched off, so a return triggered by the switching itself
    // stops at the check above.
    effect.pooled = true;
    revealEffectsPool_.push_back(&effect);
    object->SetActive(false);
    object->SetName(kPooledName);
}
