/*
 * Plays the wrong-guess burst over one spot of the board. Awake copies the burst and the effects
 * into the fields that PlayAt reads, finds the particle system and listens for the board's
 * dimensions. PlayAt turns a row and column into a position with the last dimensions received,
 * moves the burst there and starts it.
 */
#include "WrongParticleView.h"

#include "game/model/RuntimeGameDataPaths.h"
#include "skeinworks/client/data/DataStore.h"

void WrongParticleView::Awake() {
    wrongParticlesStatic = wrongParticles;
    wrongEffectsStatic = wrongEffects;
    engine::GameObject* burst = wrongParticles.get();
    particleSystem =
        burst != nullptr ? burst->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
    // Reset before the listener is added; in the other order, dimensions reported during the
    // registration would be wiped.
    boardDimensions = {};
    Skein::DataStore::Instance().AddListener(
        RuntimeGameDataPaths::DIMENSIONS,
        Skein::Callback<BoardDimensions>::Of<&WrongParticleView::OnDimensionsChanged>(this), true);
}

void WrongParticleView::OnDimensionsChanged(BoardDimensions dimensions) {
    boardDimensions = dimensions;
}

void WrongParticleView::PlayAt(int row, int col) {
    engine::GameObject* burst = wrongParticlesStatic.get();
    engine::FeedbackPlayer* effects = wrongEffectsStatic.get();
    // Both are required: with either one absent, neither plays.
    if (burst == nullptr || effects == nullptr) {
        return;
    }
    const BoardDimensions& board = boardDimensions;
    if (board.Width == 0 || board.Height == 0) {
        return;
    }
    // Counted from the bottom row up: the centre of the spot, row 0 being the top row.
    const engine::Vector3& centre = board.BoardBounds.center;
    const engine::Vector3& extents = board.BoardBounds.extents;
    const auto column = static_cast<float>(col);
    const auto fromBottom = static_cast<float>(board.Height - 1 - row);
    // Centre minus extents is the board's lower left corner, and the added 0.5 reaches the middle
    // of a spot. On a board 4 wide and 3 high with 1 × 1 spots, centred on the origin, row 0 and
    // column 0 give (-2 + 0.5, -1.5 + 2.5) = (-1.5, 1).
    burst->transform().SetPosition({centre.x - extents.x + (column + 0.5f) * board.SpotSize.x,
                                    centre.y - extents.y + (fromBottom + 0.5f) * board.SpotSize.y,
                                    centre.z});
    // Without a particle system the effects still play.
    if (engine::ParticleSystem* system = particleSystem.get()) {
        system->Play();
    }
    effects->Play();
}
