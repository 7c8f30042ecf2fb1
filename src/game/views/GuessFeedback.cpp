/*
 * Makes one guess through BoardController and picks the effect from its result; the guess is made
 * first, so a null player drops only the effect.
 */
#include "GuessFeedback.h"

#include "game/controllers/BoardController.h"
#include "game/views/markers/WrongParticleView.h"

void GuessWithFeedback(std::int32_t row, std::int32_t col, engine::FeedbackPlayer* correctEffects) {
    switch (BoardController::GuessSpot(row, col)) {
        case GuessResult::Correct:
            if (correctEffects != nullptr) {
                correctEffects->Play();
            }
            break;
        case GuessResult::Incorrect:
            WrongParticleView::PlayAt(row, col);
            break;
        case GuessResult::Invalid:
            break;
    }
}
