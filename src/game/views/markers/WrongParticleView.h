#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "game/model/BoardDimensions.h"

// The wrong-guess marker: a particle burst and a feedback played on the spot of an incorrect
// guess. The game scene holds one; the input side calls PlayAt through the class, which
// uses the last created view's objects and the last published board.
class WrongParticleView : public engine::Behaviour {
public:
    // Settings: the object holding the burst's particle system (on it or a child), and the
    // feedback to play with it.
    engine::Ref<engine::GameObject> wrongParticles;
    engine::Ref<engine::FeedbackPlayer> wrongEffects;

    // Class-wide, shared by PlayAt. The references test as absent once their objects go.
    static inline engine::Ref<engine::GameObject> wrongParticlesStatic;
    static inline engine::Ref<engine::FeedbackPlayer> wrongEffectsStatic;
    static inline engine::Ref<engine::ParticleSystem> particleSystem;
    // All zero until a board is published at game.dimensions.
    static inline BoardDimensions boardDimensions;

    // Moves the burst to the centre of the spot at `row` (0 is the top row) and `col`, then
    // plays its particles and the feedback. Does nothing without a view's objects or before
    // the first board; a missing particle system is skipped.
    static void PlayAt(int row, int col);

protected:
    void Awake() override;

private:
    void OnDimensionsChanged(BoardDimensions dimensions);
};
