#pragma once

#include <cstdint>

#include "engine/feedback/FeedbackPlayer.h"

// Guesses a spot and shows the answer: a right guess plays `correctEffects` (may be null), a
// wrong one bursts at the spot, a guess that counts for nothing shows nothing.
void GuessWithFeedback(std::int32_t row, std::int32_t col, engine::FeedbackPlayer* correctEffects);
