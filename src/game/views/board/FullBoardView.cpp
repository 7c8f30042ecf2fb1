/*
 * Feeds the board's quad: game state becomes packed words in BoardStateWords, the words become
 * texels, and the material carries the textures and numbers to the shader. Awake makes what
 * outlasts a level, the palette texture and the material; a level load then builds the state
 * texture, words and dimensions, and LateUpdate refreshes them. RedrawState relies on what
 * RecreateBoard has set up, so levelLoaded_ keeps LateUpdate from drawing before the first load
 * has succeeded.
 */
#include "FullBoardView.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "BoardNumberScale.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/Services.h"
#include "game/controllers/BoardController.h"
#include "game/controllers/level/LevelController.h"
#include "game/model/RuntimeGameDataPaths.h"
#include "game/model/StoredMath.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

// The words reach the texture as their bytes: red holds bits 0-7, green bits 8-15.
static_assert(std::endian::native == std::endian::little);

constexpr const char* kNoRenderer = "FullBoardView needs a MeshRenderer on its object.";

// Texels here are looked up as exact values. Smoothing or mipmaps would mix neighbouring packed
// words into one that belongs to neither spot.
engine::TextureSettings PointSampled(int width, int height, bool srgb) {
    engine::TextureSettings settings;
    settings.width = width;
    settings.height = height;
    settings.filter = engine::TextureFilter::Point;
    settings.wrap = engine::TextureWrap::Clamp;
    settings.mipmaps = false;
    settings.srgb = srgb;
    return settings;
}

}  // namespace

void FullBoardView::Awake() {
    isLinearSpace_ = engine::Graphics::isLinearSpace;
    // The palette holds colours, which a linear pipeline reads converted from gamma.
    paletteTexture_ = std::make_shared<engine::Texture2D>(
        BoardPalette::kSide, BoardPalette::kSide,
        PointSampled(BoardPalette::kSide, BoardPalette::kSide, isLinearSpace_));
    auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    // Without a renderer material_ stays null, so OnLevelLoaded returns early and LateUpdate never
    // reaches the material.
    if (!renderer) {
        engine::Services::Console().Error(kNoRenderer);
        return;
    }
    // The renderer's own copy, which it draws with from now on.
    renderer->material();
    // Read only after the call above, which puts the copy in this place; taken earlier, this would
    // be the material shared with other renderers.
    material_ = renderer->sharedMaterial;
}

void FullBoardView::OnEnable() {
    levelLoadedConnection_ = LevelController::OnLevelLoaded.Connect(
        *this, [this](engine::Vector2 startOffset) { OnLevelLoaded(startOffset); });
}

void FullBoardView::OnDisable() {
    levelLoadedConnection_.Disconnect();
}

// The offset matters only to the camera; the quad stays centred on its object.
void FullBoardView::OnLevelLoaded(engine::Vector2 /*startOffset*/) {
    const std::shared_ptr<BoardState> board = Vars::Board();
    const std::shared_ptr<SpotStateGrid> spotStates = Vars::SpotStates();
    const std::shared_ptr<std::vector<engine::Color>> colors = Vars::colorsList();
    if (!board || !material_) {
        return;
    }
    RecreateBoard(*board, colors ? *colors : std::vector<engine::Color>{});
    // No cells are needed: Rebuild has forgotten the drawn grid, so this redraw covers the whole
    // board.
    RedrawState(board, spotStates, {});
    // Set even when the redraw changed no look, so the flash does not count from a reveal of the
    // level before.
    lastRevealTime_ = engine::Time::time();
    levelLoaded_ = true;
}

void FullBoardView::LateUpdate() {
    // The one reader of the set takes it every frame, so that it never holds older frames.
    const std::vector<std::int32_t>& cells = BoardController::TakeCellsToRedraw();
    if (!levelLoaded_) {
        return;
    }
    RedrawState(Vars::Board(), Vars::SpotStates(), cells);
    DrawFlash();
}

void FullBoardView::RecreateBoard(const BoardState& board,
                                  const std::vector<engine::Color>& colorList) {
    const std::int32_t width = board.Width();
    const std::int32_t height = board.Height();
    // The state words reach the shader as stored, in either colour space.
    boardState_ = std::make_shared<engine::Texture2D>(
        std::max(width, 1), std::max(height, 1),
        PointSampled(std::max(width, 1), std::max(height, 1), false));
    // Must come before PublishDimensions, which reads the resulting world scale. A 20 x 10 board
    // gets a local scale of 320 x 160.
    transform().SetLocalScale(
        {kSpotUnits * static_cast<float>(width), kSpotUnits * static_cast<float>(height), 1});
    percentCompleted_ = 0;
    // The palette comes before the words, because Rebuild asks it for the index of each colour
    // class.
    palette_.Rewrite(colorList);
    std::memcpy(paletteTexture_->pixels().data(), palette_.Texels().data(),
                palette_.Texels().size());
    paletteTexture_->Apply();
    words_.Rebuild(board, palette_);
    // Fills the new texture completely: later redraws copy only the band of changed rows, and a
    // skipped one copies none.
    CopyRows(0, height);
    PublishDimensions(width, height);
    material_->SetTexture("_Pallet", paletteTexture_);
    material_->SetTexture("_State", boardState_);
    material_->SetFloat("_Width", static_cast<float>(width));
    material_->SetFloat("_Height", static_cast<float>(height));
    material_->SetFloat("_FadeNumbers", 1.0f);
}

void FullBoardView::PublishDimensions(std::int32_t width, std::int32_t height) {
    // World scale, so scaling by parent objects is included. The quad is 1 x 1, which makes the
    // scale its world size and half of it the extents; 320 units across 20 columns give spots 16
    // wide.
    const engine::Vector3 scale = transform().lossyScale();
    boardDimensions_.BoardBounds.center = transform().position();
    boardDimensions_.BoardBounds.extents = {scale.x / 2, scale.y / 2, 0};
    boardDimensions_.SpotSize = {scale.x / static_cast<float>(width),
                                 scale.y / static_cast<float>(height)};
    boardDimensions_.Width = width;
    boardDimensions_.Height = height;
    Vars::SetBoardDimensions(boardDimensions_);
}

void FullBoardView::RedrawState(const std::shared_ptr<BoardState>& board,
                                const std::shared_ptr<SpotStateGrid>& spotStates,
                                std::span<const std::int32_t> cells) {
    if (!board) {
        return;
    }
    // Two clocks are in use: a spot's colour falls due by the game time passed here, while
    // lastRevealTime_ and the flash run on engine::Time.
    const BoardStateWords::Redrawn redrawn =
        words_.Redraw(*board, spotStates, cells, Vars::GameCurrentTime());
    // Nothing was drawn, so the texture, the percentage and the figure scale keep their last
    // values.
    if (redrawn.skipped) {
        return;
    }
    // The band runs from the first to the last changed row and includes unchanged ones between:
    // changes in rows 3 and 7 copy five rows from row 3.
    if (redrawn.rowCount > 0) {
        CopyRows(redrawn.firstRow, redrawn.rowCount);
    }
    // A change of figure alone is uploaded but does not count as a reveal. Any change of look
    // does, including a spot being covered again.
    if (redrawn.changed) {
        lastRevealTime_ = engine::Time::time();
    }
    percentCompleted_ = words_.PercentCompleted();
    // Updated even when no spot changed, since the camera moves independently of the board. The
    // distance is positive while the camera is at a lower z than the board: board 0 and camera
    // -500 give 500.
    const engine::Vector3 camera =
        Skein::DataStore::Instance().Get<engine::Vector3>(RuntimeGameDataPaths::CAM_POSITION);
    material_->SetFloat("_NumberScale",
                        BoardNumberScale(boardDimensions_.BoardBounds.center.z - camera.z));
}

void FullBoardView::CopyRows(std::int32_t firstRow, std::int32_t rowCount) {
    if (rowCount <= 0 || words_.Words().empty()) {
        return;
    }
    // Four bytes a texel, as in a word. The words are already in texture order, so one offset
    // serves both sides: at width 20 a row is 80 bytes and row 3 starts at byte 240.
    const std::size_t rowBytes = static_cast<std::size_t>(words_.Width()) * 4;
    const std::size_t first = static_cast<std::size_t>(firstRow) * rowBytes;
    std::memcpy(boardState_->pixels().data() + first,
                reinterpret_cast<const std::uint8_t*>(words_.Words().data()) + first,
                static_cast<std::size_t>(rowCount) * rowBytes);
    // The texture uploads the band of rows, or all of it when every row is marked.
    boardState_->ApplyRows(firstRow, rowCount);
}

// Called after RedrawState, so the intensity uses this frame's percentage and reveal time.
void FullBoardView::DrawFlash() {
    material_->SetFloat("_WaveIntensity",
                        flash.Intensity(engine::Time::time(), percentCompleted_, lastRevealTime_));
}
