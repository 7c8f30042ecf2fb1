#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "BoardFlash.h"
#include "BoardPalette.h"
#include "BoardStateWords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/model/BoardDimensions.h"

// The whole board on one quad (1 x 1, centred on its object in the local x-y plane) whose
// shader ("Board") draws every spot: the component builds the shader's palette and state
// textures when a level is loaded, scales the quad to 16 units a spot, publishes the
// board's world geometry at "game.dimensions" (its only writer), and every frame redraws
// the spots whose look can have changed, sizes the figures by the camera's distance and
// drives the completion flash. It needs a MeshRenderer on its object, whose own material
// copy it changes.
class FullBoardView : public engine::Behaviour {
public:
    static constexpr float kSpotUnits = 16.0f;

    // Settings of the completion flash.
    BoardFlash flash;

    // As of the last redraw.
    float percentCompleted() const { return percentCompleted_; }
    double lastRevealTime() const { return lastRevealTime_; }
    const BoardStateWords& words() const { return words_; }
    const std::shared_ptr<engine::Texture2D>& boardState() const { return boardState_; }
    const std::shared_ptr<engine::Texture2D>& palette() const { return paletteTexture_; }
    engine::Material* material() const { return material_.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnLevelLoaded(engine::Vector2 startOffset);
    void RecreateBoard(const BoardState& board, const std::vector<engine::Color>& colorList);
    void RedrawState(const std::shared_ptr<BoardState>& board,
                     const std::shared_ptr<SpotStateGrid>& spotStates,
                     std::span<const std::int32_t> cells);
    void DrawFlash();
    // Copies these rows of words into the state texture and marks them for upload.
    void CopyRows(std::int32_t firstRow, std::int32_t rowCount);
    void PublishDimensions(std::int32_t width, std::int32_t height);

    bool isLinearSpace_ = false;
    std::shared_ptr<engine::Material> material_;
    std::shared_ptr<engine::Texture2D> paletteTexture_;
    std::shared_ptr<engine::Texture2D> boardState_;
    BoardPalette palette_;
    BoardStateWords words_;
    BoardDimensions boardDimensions_;
    bool levelLoaded_ = false;
    float percentCompleted_ = 0;
    double lastRevealTime_ = 0;
    engine::EventConnection levelLoadedConnection_;
};
