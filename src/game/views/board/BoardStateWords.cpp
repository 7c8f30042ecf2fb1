#include "BoardStateWords.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string>
#include <thread>

#include "engine/services/Services.h"

namespace {

// Spots whose look bits the whole redraw makes in one run before it writes their words: a
// block of scratch that stays in the nearest cache.
constexpr std::int32_t kBlockCells = 8192;
// Boards from this many spots on are redrawn whole in two halves at once.
constexpr std::size_t kTwoHalvesCells = 1 << 18;

// Whole rows for about kBlockCells spots, at least one row.
std::int32_t BlockRows(std::int32_t width) {
    return std::max<std::int32_t>(1, kBlockCells / std::max<std::int32_t>(width, 1));
}

constexpr const char* kSizeWarning =
    "The board, its spot states and the drawn board differ in size; the board is not redrawn.";

}  // namespace

void BoardStateWords::Rebuild(const BoardState& board, const BoardPalette& palette) {
    width_ = board.Width();
    height_ = board.Height();
    const std::size_t size = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    words_.assign(size, 0);
    empty_.assign(size, 0);
    // A block of scratch for each half of a board drawn in two halves at once.
    const std::size_t halves = size >= kTwoHalvesCells ? 2 : 1;  // as RedrawAll splits
    lookBits_.assign(halves * static_cast<std::size_t>(BlockRows(width_)) * width_, 0);
    // Spots of one colour class share their index: one look-up a class.
    std::vector<std::uint32_t> classIndex;
    classIndex.reserve(board.ClassColors().size());
    for (const engine::Color& color : board.ClassColors()) {
        classIndex.push_back(palette.IndexOf(color) & BoardStateTexel::kColorMask);
    }
    coloredSpots_ = 0;
    for (std::int32_t r = 0; r < height_; ++r) {
        for (std::int32_t c = 0; c < width_; ++c) {
            const std::size_t cell = static_cast<std::size_t>(r) * width_ + c;
            const auto index =
                static_cast<std::size_t>(BoardStateTexel::Index(r, c, width_, height_));
            const bool isEmpty = board.At(r, c).isEmpty;
            empty_[cell] = isEmpty ? 1 : 0;
            coloredSpots_ += isEmpty ? 0 : 1;
            words_[index] = isEmpty ? 0 : classIndex[board.ColorClasses()[cell]];
        }
    }
    shownSpots_ = 0;
    drawnGrid_.reset();
    warned_ = false;
}

bool BoardStateWords::Fits(const BoardState& board, const SpotStateGrid& grid) const {
    return board.Width() == width_ && board.Height() == height_ && grid.Width() == width_ &&
           grid.Height() == height_;
}

void BoardStateWords::Widen(Redrawn& redrawn, std::int32_t row) {
    if (redrawn.rowCount == 0) {
        redrawn.firstRow = row;
        redrawn.rowCount = 1;
        return;
    }
    const std::int32_t last = std::max(redrawn.firstRow + redrawn.rowCount - 1, row);
    redrawn.firstRow = std::min(redrawn.firstRow, row);
    redrawn.rowCount = last - redrawn.firstRow + 1;
}

namespace {

// Bits 10-15 of a spot's word (its figure and its look) as the high six bits of a byte,
// in plain integer steps with no branch: the whole-board walk makes these bytes many spots
// at a time (looks change at random across a board), and only then widens them to words.
inline std::uint8_t LookBits(std::uint32_t isRevealed, std::uint32_t isEmpty, std::uint32_t shown,
                             std::uint32_t count) {
    static_assert(BoardStateTexel::kDigitShift == 10 && BoardStateTexel::kStateShift == 14);
    // Empty 1; coloured 2, or 3 when shown; covered 0.
    const std::uint32_t coloured = isEmpty ^ 1u;
    const std::uint32_t look = (isEmpty | coloured << 1 | (coloured & shown)) & (0u - isRevealed);
    const std::uint32_t figure = count & 15u;
    // No figure (15) for a count of 0.
    const std::uint32_t digit = figure | (BoardStateTexel::kNoDigit & (0u - (figure == 0u)));
    return static_cast<std::uint8_t>(digit << 2 | look << 6);
}

// The word of a spot from the one drawn before, with `shown` 1 when its colour shows.
inline std::uint32_t Look(std::uint32_t old, std::uint32_t isRevealed, std::uint32_t isEmpty,
                          std::uint32_t shown, std::int32_t count) {
    return (old & BoardStateTexel::kColorMask) |
           static_cast<std::uint32_t>(
               LookBits(isRevealed, isEmpty, shown, static_cast<std::uint32_t>(count)))
               << 8;
}

inline std::uint32_t IsShown(std::uint32_t word) {
    return (word >> 15) & (word >> 14) & 1u;
}

// Where the machine has wider vectors, the walks below are also built for them and the wider
// ones are picked when the program starts.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define TINTWAVE_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define TINTWAVE_WIDE_VECTORS
#endif

// The look bits of `size` consecutive cells into `bits`; returns how many of them show their
// colour. One long run through each field, which the memory keeps up with best.
TINTWAVE_WIDE_VECTORS std::int32_t MakeLookBits(const std::uint8_t* revealed,
                                                const std::uint8_t* empty,
                                                const std::uint8_t* showColor,
                                                const double* showColorTime,
                                                const SpotNeighborCount* count, std::uint8_t* bits,
                                                std::size_t size, double now) {
    std::int32_t shown = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const auto due = static_cast<std::uint8_t>(showColorTime[i] <= now);
        const std::uint8_t look = LookBits(revealed[i], empty[i], showColor[i] & due,
                                           static_cast<std::uint8_t>(count[i]));
        bits[i] = look;
        shown += look >= 0xC0 ? 1 : 0;
    }
    return shown;
}

// One row of words from its look bits; returns every bit that changed in a word.
TINTWAVE_WIDE_VECTORS std::uint32_t WriteRow(std::uint32_t* words, const std::uint8_t* bits,
                                             std::int32_t width) {
    std::uint32_t changed = 0;
    for (std::int32_t c = 0; c < width; ++c) {
        const std::uint32_t old = words[c];
        const std::uint32_t word =
            (old & BoardStateTexel::kColorMask) | static_cast<std::uint32_t>(bits[c]) << 8;
        words[c] = word;
        changed |= old ^ word;
    }
    return changed;
}

}  // namespace

void BoardStateWords::Rewrite(ConstSpotState state, std::size_t cell, std::size_t index, double now,
                              Redrawn& redrawn) {
    const std::uint32_t old = words_[index];
    const std::uint32_t word =
        Look(old, state.isRevealed, empty_[cell],
             static_cast<std::uint32_t>(state.showColor && state.showColorTime <= now),
             state.currentColorNeighbors);
    if (word == old) {
        return;
    }
    words_[index] = word;
    redrawn.changed = redrawn.changed || ((old ^ word) >> BoardStateTexel::kStateShift) != 0;
    shownSpots_ += static_cast<std::int64_t>(IsShown(word)) - IsShown(old);
    Widen(redrawn, static_cast<std::int32_t>(index / static_cast<std::size_t>(width_)));
}

namespace {

// The fields a whole redraw reads and the words it writes.
struct WholeRedraw {
    const std::uint8_t* revealed;
    const std::uint8_t* empty;
    const std::uint8_t* showColor;
    const double* showColorTime;
    const SpotNeighborCount* count;
    std::uint32_t* words;
    std::int32_t width;
    std::int32_t height;
    double now;
};

struct RowsRedrawn {
    std::uint32_t bits = 0;  // every bit that changed in a word
    std::int64_t shown = 0;
    // The texture rows of the first and last changed word; last < first for none.
    std::int32_t first = std::numeric_limits<std::int32_t>::max();
    std::int32_t last = -1;
};

// Board rows [from, to) into their words, in blocks of whole rows of `scratch`.
RowsRedrawn RedrawRows(const WholeRedraw& at, std::int32_t from, std::int32_t to,
                       std::span<std::uint8_t> scratch) {
    const std::int32_t width = at.width;
    const auto rowsPerBlock = static_cast<std::int32_t>(scratch.size()) / width;
    RowsRedrawn redrawn;
    for (std::int32_t top = from; top < to; top += rowsPerBlock) {
        const std::int32_t rows = std::min(rowsPerBlock, to - top);
        const std::size_t start = static_cast<std::size_t>(top) * width;
        redrawn.shown += MakeLookBits(at.revealed + start, at.empty + start, at.showColor + start,
                                      at.showColorTime + start, at.count + start, scratch.data(),
                                      static_cast<std::size_t>(rows) * width, at.now);
        for (std::int32_t r = 0; r < rows; ++r) {
            const std::int32_t row = at.height - 1 - (top + r);
            const std::uint32_t changed =
                WriteRow(at.words + static_cast<std::size_t>(row) * width,
                         scratch.data() + static_cast<std::size_t>(r) * width, width);
            if (changed != 0) {
                redrawn.first = std::min(redrawn.first, row);
                redrawn.last = std::max(redrawn.last, row);
            }
            redrawn.bits |= changed;
        }
    }
    return redrawn;
}

}  // namespace

BoardStateWords::Redrawn BoardStateWords::RedrawAll(const SpotStateGrid& grid, double now) {
    Redrawn redrawn;
    if (words_.empty()) {
        return redrawn;
    }
    // Each field of the states is one array, row-major. The flags are read as their bytes
    // (0 or 1), which the compiler can take many at once.
    const ConstSpotState first = grid[0];
    const WholeRedraw at{reinterpret_cast<const std::uint8_t*>(&first.isRevealed),
                         empty_.data(),
                         reinterpret_cast<const std::uint8_t*>(&first.showColor),
                         &first.showColorTime,
                         &first.currentColorNeighbors,
                         words_.data(),
                         width_,
                         height_,
                         now};
    const std::span<std::uint8_t> scratch(lookBits_);
    RowsRedrawn rows;
    if (words_.size() >= kTwoHalvesCells) {
        // A large board is bound by how fast one core reads memory: two halves at once, on
        // this thread and one more, take about half the time.
        const std::int32_t middle = height_ / 2;
        const std::span<std::uint8_t> scratchBelow = scratch.subspan(scratch.size() / 2);
        RowsRedrawn below;
        std::thread other([&] { below = RedrawRows(at, middle, height_, scratchBelow); });
        rows = RedrawRows(at, 0, middle, scratch.first(scratch.size() / 2));
        other.join();
        rows.bits |= below.bits;
        rows.shown += below.shown;
        rows.first = std::min(rows.first, below.first);
        rows.last = std::max(rows.last, below.last);
    } else {
        rows = RedrawRows(at, 0, height_, scratch);
    }
    if (rows.last >= rows.first) {
        redrawn.firstRow = rows.first;
        redrawn.rowCount = rows.last - rows.first + 1;
    }
    redrawn.changed = (rows.bits >> BoardStateTexel::kStateShift) != 0;
    // Every word was rewritten: the shown spots are counted afresh.
    shownSpots_ = rows.shown;
    return redrawn;
}

BoardStateWords::Redrawn BoardStateWords::Redraw(const BoardState& board,
                                                 const std::shared_ptr<const SpotStateGrid>& grid,
                                                 std::span<const std::int32_t> cells, double now) {
    if (!grid || !Fits(board, *grid)) {
        if (!warned_) {
            warned_ = true;
            engine::Services::Console().Warning(kSizeWarning);
        }
        drawnGrid_.reset();
        return {.skipped = true};
    }
    if (drawnGrid_.lock() != grid) {
        drawnGrid_ = grid;
        return RedrawAll(*grid, now);
    }
    Redrawn redrawn;
    const std::size_t size = words_.size();
    for (const std::int32_t cell : cells) {
        const auto at = static_cast<std::size_t>(cell);
        if (cell < 0 || at >= size) {
            continue;
        }
        const std::int32_t r = cell / width_;
        const std::int32_t c = cell % width_;
        Rewrite((*grid)[at], at,
                static_cast<std::size_t>(BoardStateTexel::Index(r, c, width_, height_)), now,
                redrawn);
    }
    return redrawn;
}

float BoardStateWords::PercentCompleted() const {
    return static_cast<float>(shownSpots_) / static_cast<float>(coloredSpots_);
}
