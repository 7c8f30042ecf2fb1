#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Rect.h"
#include "game/model/BoardState.h"

// A FIFO of the spots of one wave, as row-major cell indices of the board.
class SpotQueue {
public:
    void Push(std::int32_t cell) { cells_.push_back(cell); }
    std::int32_t Pop() { return cells_[head_++]; }
    bool Empty() const { return head_ == cells_.size(); }
    std::size_t Size() const { return cells_.size() - head_; }
    void Clear() {
        cells_.clear();
        head_ = 0;
    }

private:
    std::vector<std::int32_t> cells_;
    std::size_t head_ = 0;
};

// One running flood fill: the wave to compute next, the wave after it, and its timing.
class Reveal {
public:
    SpotQueue currentQueue;
    SpotQueue nextQueue;
    double startTime = 0;
    double currentTime = 0;
    double currentStepDelay = 0;
    std::int32_t currentStep = 0;
    engine::Rect Bounds;
    std::int32_t revealCamId = 0;
    // The board the queued cells belong to.
    std::shared_ptr<const BoardState> board;
};
