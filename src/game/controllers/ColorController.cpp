#include "ColorController.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "BoardController.h"
#include "game/controllers/analytics/AnalyticsWrapper.h"
#include "game/model/Vars.h"
#include "game/tutorial/TutorialManager.h"

namespace {

// Kept within the int32 range, so that a step past either limit still wraps towards the
// side it went to rather than overflowing.
std::int32_t SaturatingSum(std::int32_t index, std::int32_t offset) {
    const std::int64_t sum = std::int64_t{index} + std::int64_t{offset};
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void ColorController::SetColor(std::int32_t index) {
    const auto palette = Vars::colorsList();
    const auto count = static_cast<std::int64_t>(palette->size());
    if (index < 0) {
        index = static_cast<std::int32_t>(count - 1);
    } else if (index >= count) {
        index = 0;
    }
    Vars::colorPickerColorIndex = index;
    if (count == 0) {
        return;
    }
    Vars::SetColorSelected((*palette)[static_cast<std::size_t>(index)]);
    // The hints follow the colour as the store holds it: the one guesses are judged with.
    BoardController::ShowHintsForColor(Vars::colorSelected());
}

void ColorController::SetColorIndex(std::int32_t index) {
    SetColor(index);
}

void ColorController::ChangeColor(std::int32_t offset) {
    SetColor(SaturatingSum(Vars::colorPickerColorIndex, offset));
    if (Vars::IsNewUser()) {
        // Completes only while the colour step is the current one.
        TutorialManager::CompleteStep(TutorialSteps::selectcolor);
    } else if (!Vars::PostTutorialSpin()) {
        AnalyticsWrapper::LogEvent(
            AnalyticsWrapper::kPostTutorialSpin,
            {{AnalyticsWrapper::kParamCompleted, Skein::Box(BoardController::kPostTutorialValue)}});
        Vars::SetPostTutorialSpin(true);
    }
}

void ColorController::NextColor() {
    ChangeColor(1);
}

void ColorController::PreviousColor() {
    ChangeColor(-1);
}

void ColorController::Reset() {
    Vars::SetColorSelected(engine::Color{0, 0, 0, 1});
    Vars::colorPickerColorIndex = 0;
}
