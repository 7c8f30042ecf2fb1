/*
 * Counts hidden neighbours per cell and derives each cell's hint, either for the whole board or
 * from a list of changed cells. Compute does the full pass with rolling 3x3 sums; Show adds the
 * writing of the states and then has Track remember the board, grid and colour. NoteWritten
 * gathers the cells changed after that, and Update turns them into small corrections as long as
 * Tracks still recognises all three, or else falls back to Show. Changes must therefore reach
 * NoteWritten before the next Update, or the kept counts go stale.
 */
#include "NeighbourCounts.h"

#include <algorithm>
#include <limits>

#include "game/model/ColorEquality.h"

namespace {

// A cell's weight in the 3x3 sums: 1 when hidden, plus 16 when hidden with the colour. A
// sum of nine weights stays below 256 and holds both counts: the low four bits the hidden
// neighbours, the high four those with the colour.
constexpr std::uint8_t kHiddenWeight = 1;
constexpr std::uint8_t kColoredWeight = 16;

// Must agree with the byte arithmetic in Compute, because Update compares this answer with the
// isHidden_ values stored there.
bool IsHidden(const SpotStateGrid& grid, std::size_t cell) {
    return grid.Revealed()[cell] && !grid.Shown()[cell];
}

// None without a hidden neighbour of the colour, otherwise All when every hidden neighbour
// has it and Some when not; as arithmetic on the enumeration's values, which the whole-board
// loop vectorises.
static_assert(static_cast<int>(HintType::None) == 0 && static_cast<int>(HintType::Some) == 1 &&
              static_cast<int>(HintType::All) == 2);
// With 2 coloured and 0 other neighbours, some is 1 and the sum is 2, All; with 2 and 3 it stays
// 1, Some; with 0 coloured the mask keeps it at 0, None, whatever the other count.
HintType HintOf(std::int32_t colored, std::int32_t other) {
    const std::int32_t some = colored != 0;
    return static_cast<HintType>(some + (some & static_cast<std::int32_t>(other == 0)));
}

}  // namespace

void NeighbourCounts::Resize(std::int32_t width, std::int32_t height) {
    if (width == width_ && height == height_) {
        return;
    }
    width_ = width;
    height_ = height;
    // A negative size counts as zero, so the arrays become empty instead of asking for a huge
    // allocation.
    const auto cells = static_cast<std::size_t>(std::max(width, 0)) *
                       static_cast<std::size_t>(std::max(height, 0));
    hidden_.assign(cells, 0);
    colored_.assign(cells, 0);
    isHidden_.assign(cells, 0);
    isDirty_.assign(cells, 0);
    isAffected_.assign(cells, 0);
    // The lists hold cell indices of the old size, so they go together with their flags.
    dirty_.clear();
    affected_.clear();
    // The zeroed counts describe no board yet; this makes the next Update compute everything.
    valid_ = false;
}

// The state is taken by value, yet its members refer to the grid's own storage, as Write shows by
// assigning through a const SpotState.
void NeighbourCounts::CopyTo(std::size_t cell, SpotState state) const {
    const auto colored = static_cast<SpotNeighborCount>(colored_[cell]);
    // Never negative, since a coloured neighbour is counted in hidden_ as well.
    const auto other = static_cast<SpotNeighborCount>(hidden_[cell] - colored_[cell]);
    state.currentColorNeighbors = colored;
    state.otherColoredNeighbors = other;
    state.hint = HintOf(colored, other);
}

void NeighbourCounts::Write(SpotStateGrid& grid, std::size_t cell, CellChanges& changes) const {
    const SpotState state = grid[cell];
    const auto colored = static_cast<SpotNeighborCount>(colored_[cell]);
    const auto other = static_cast<SpotNeighborCount>(hidden_[cell] - colored_[cell]);
    const HintType hint = HintOf(colored, other);
    // Only a real difference is written and noted, so a cell whose corrections cancelled out is
    // not reported as changed.
    if (state.currentColorNeighbors != colored || state.otherColoredNeighbors != other ||
        state.hint != hint) {
        state.currentColorNeighbors = colored;
        state.otherColoredNeighbors = other;
        state.hint = hint;
        changes.NoteWritten(cell);
    }
}

void NeighbourCounts::Fill(const BoardState& board, const SpotStateGrid& grid,
                           const engine::Color& color) {
    // Without a grid to write, Compute never reaches its use of the changes, so both pointers may
    // be null here.
    Compute(board, grid, nullptr, color, nullptr);
    // The counts now belong to a board and grid that Track was not told about, so Update must not
    // correct them cell by cell.
    valid_ = false;
}

void NeighbourCounts::Compute(const BoardState& board, const SpotStateGrid& states,
                              SpotStateGrid* write, const engine::Color& color,
                              CellChanges* changes) {
    const std::int32_t width = board.Width();
    const std::int32_t height = board.Height();
    Resize(width, height);
    // The weight of a hidden cell of each colour class.
    const std::vector<engine::Color>& classColors = board.ClassColors();
    classWeights_.resize(classColors.size());
    // Mostly one class has the colour, or none: a comparison with it then takes the place of
    // a table lookup, which the vectoriser cannot turn into wide operations.
    std::size_t matchingClasses = 0;
    std::uint32_t matchingClass = std::numeric_limits<std::uint32_t>::max();  // no class
    for (std::size_t k = 0; k < classColors.size(); ++k) {
        const bool matches = ColorEquality::AreEqual(classColors[k], color);
        // A hidden cell with the colour weighs 17, any other hidden cell 1.
        classWeights_[k] = matches ? kHiddenWeight + kColoredWeight : kHiddenWeight;
        if (matches) {
            ++matchingClasses;
            matchingClass = static_cast<std::uint32_t>(k);
        }
    }
    // No match at all takes this path too: matchingClass then keeps its maximum value, which
    // equals no class index, and nothing counts as coloured.
    const bool oneClassMatches = matchingClasses <= 1;
    const std::uint32_t* classes = board.ColorClasses().data();
    const std::uint8_t* weights = classWeights_.data();
    // States of another size cannot be indexed by the board's cells; load then treats the whole
    // board as having nothing hidden.
    const bool hasStates = states.Width() == width && states.Height() == height;
    // On a board one cell wide or high the sums below are all read from the zero row, which makes
    // every figure 0, while isHidden_ is still filled in.
    const bool counts = width >= 2 && height >= 2;
    const auto w = static_cast<std::size_t>(width);

    // Each row's weights (one zero cell either side), then their sums across three columns.
    // Row r of the output needs the sums of rows r - 1, r and r + 1: three slots, rotated.
    rowValues_.assign(3 * (w + 2), 0);
    rowSums_.assign(4 * w, 0);  // the fourth slot stays zero: the rows beyond the board
    std::uint8_t* const zeroRow = rowSums_.data() + 3 * w;
    // A row lives in slot row % 3, so loading row 5 into slot 2 replaces row 2. That is harmless
    // only because row 2 was last needed for the output of row 3, which is finished by then.
    const auto values = [&](std::int32_t row) {
        return rowValues_.data() + (static_cast<std::size_t>(row) % 3) * (w + 2);
    };
    const auto sums = [&](std::int32_t row) {
        return rowSums_.data() + (static_cast<std::size_t>(row) % 3) * w;
    };
    const auto load = [&](std::int32_t row) {
        // The row with its padding: cell c is at padded[c + 1], so every index is in range.
        std::uint8_t* __restrict padded = values(row);
        std::uint8_t* __restrict s = sums(row);
        std::uint8_t* __restrict isHidden = isHidden_.data() + static_cast<std::size_t>(row) * w;
        const std::uint32_t* rowClasses = classes + static_cast<std::size_t>(row) * w;
        if (hasStates) {
            // The flags as their bytes, 0 or 1: byte arithmetic vectorises, bool negation not.
            const auto* __restrict revealed =
                reinterpret_cast<const std::uint8_t*>(states.Revealed()) +
                static_cast<std::size_t>(row) * w;
            const auto* __restrict shown = reinterpret_cast<const std::uint8_t*>(states.Shown()) +
                                           static_cast<std::size_t>(row) * w;
            if (oneClassMatches) {
                for (std::size_t c = 0; c < w; ++c) {
                    // Uncovered and not shown gives 1 & (0 ^ 1) = 1; once shown is 1 the result is
                    // 0.
                    const auto hidden = static_cast<std::uint8_t>(revealed[c] & (shown[c] ^ 1));
                    const auto colored =
                        static_cast<std::uint8_t>(hidden & (rowClasses[c] == matchingClass));
                    isHidden[c] = hidden;
                    padded[c + 1] = static_cast<std::uint8_t>(hidden * kHiddenWeight +
                                                              colored * kColoredWeight);
                }
            } else {
                for (std::size_t c = 0; c < w; ++c) {
                    const auto hidden = static_cast<std::uint8_t>(revealed[c] & (shown[c] ^ 1));
                    isHidden[c] = hidden;
                    // Negating 1 gives all bits set and keeps the weight, negating 0 clears it;
                    // this selects without a branch.
                    padded[c + 1] = static_cast<std::uint8_t>(weights[rowClasses[c]] & -hidden);
                }
            }
        } else {
            std::fill(isHidden, isHidden + w, std::uint8_t{0});
            std::fill(padded + 1, padded + 1 + w, std::uint8_t{0});
        }
        for (std::size_t c = 0; c < w; ++c) {
            // The padding cells at both ends are never written and stay 0, so the first and last
            // column need no special case.
            s[c] = static_cast<std::uint8_t>(padded[c] + padded[c + 1] + padded[c + 2]);
        }
    };
    bool changed = false;
    if (height > 0) {
        load(0);
    }
    for (std::int32_t row = 0; row < height; ++row) {
        // The row below has to be loaded before this row's output, which adds the sums of three
        // rows.
        if (row + 1 < height) {
            load(row + 1);
        }
        const std::uint8_t* __restrict above = row > 0 && counts ? sums(row - 1) : zeroRow;
        const std::uint8_t* __restrict here = counts ? sums(row) : zeroRow;
        const std::uint8_t* __restrict below = row + 1 < height && counts ? sums(row + 1) : zeroRow;
        const std::uint8_t* __restrict self = counts ? values(row) + 1 : zeroRow;
        const std::size_t first = static_cast<std::size_t>(row) * w;
        std::uint8_t* __restrict hidden = hidden_.data() + first;
        std::uint8_t* __restrict colored = colored_.data() + first;
        for (std::size_t c = 0; c < w; ++c) {
            // The 3x3 sum includes the cell itself, so its own weight is taken off. Three hidden
            // neighbours, two of them coloured, leave 3 + 2 * 16 = 35, which splits into 35 & 15 =
            // 3 and 35 >> 4 = 2.
            const auto total = static_cast<std::uint8_t>(above[c] + here[c] + below[c] - self[c]);
            hidden[c] = static_cast<std::uint8_t>(total & 15);
            colored[c] = static_cast<std::uint8_t>(total >> 4);
        }
        // Every state of the row is stored again, equal or not, to keep the loop free of branches;
        // differs only records whether anything changed.
        if (write != nullptr) {
            HintType* __restrict hints = write->Hints() + first;
            SpotNeighborCount* __restrict currents = write->CurrentColorNeighbors() + first;
            SpotNeighborCount* __restrict others = write->OtherColoredNeighbors() + first;
            // The old figures are compared by their bits, or-ed together over the row.
            std::int32_t differs = 0;
            for (std::size_t c = 0; c < w; ++c) {
                const auto current = static_cast<SpotNeighborCount>(colored[c]);
                const auto other = static_cast<SpotNeighborCount>(hidden[c] - colored[c]);
                const HintType hint = HintOf(current, other);
                differs |= (currents[c] ^ current) | (others[c] ^ other) |
                           (static_cast<std::int32_t>(hints[c]) ^ static_cast<std::int32_t>(hint));
                currents[c] = current;
                others[c] = other;
                hints[c] = hint;
            }
            changed = changed || differs != 0;
        }
    }
    if (changed) {
        // One note stands for the whole grid, even if a single cell differed. The pointer is used
        // only after states were written, so a caller that passes a grid must pass changes too.
        changes->NoteAllWritten();
    }
}

void NeighbourCounts::Show(const std::shared_ptr<const BoardState>& board,
                           const std::shared_ptr<SpotStateGrid>& grid, const engine::Color& color,
                           CellChanges& changes) {
    // A grid of another size than the board is left unwritten. Tracks also rejects such a pair, so
    // each Update repeats the full pass until the sizes agree.
    const bool writable = grid->Width() == board->Width() && grid->Height() == board->Height();
    Compute(*board, *grid, writable ? grid.get() : nullptr, color, &changes);
    Track(board, grid, color);
}

void NeighbourCounts::Track(const std::shared_ptr<const BoardState>& board,
                            const std::shared_ptr<SpotStateGrid>& grid,
                            const engine::Color& color) {
    // The counts were just made from the current states, so cells noted earlier are already
    // included and must not be applied again.
    for (const std::int32_t cell : dirty_) {
        isDirty_[static_cast<std::size_t>(cell)] = 0;
    }
    dirty_.clear();
    board_ = board;
    grid_ = grid;
    color_ = color;
    valid_ = true;
}

bool NeighbourCounts::Tracks(const std::shared_ptr<const BoardState>& board,
                             const std::shared_ptr<SpotStateGrid>& grid,
                             const engine::Color& color) const {
    // A board or grid that has gone never matches, even if a new one took its address.
    return valid_ && board && grid && board_.lock() == board && grid_.lock() == grid &&
           color_ == color && board->Width() == width_ && board->Height() == height_ &&
           grid->Width() == width_ && grid->Height() == height_;
}

void NeighbourCounts::NoteWritten(const SpotStateGrid& grid, const CellChanges& changes) {
    if (!valid_ || grid_.lock().get() != &grid) {
        return;
    }
    if (changes.AllWritten()) {
        // There is no list of cells to correct from, so the next Update starts afresh.
        valid_ = false;
        return;
    }
    for (const std::int32_t cell : changes.Written()) {
        const auto index = static_cast<std::size_t>(cell);
        // The flag keeps a cell written several times in the list once. A negative cell becomes a
        // huge index here and is dropped by the range test.
        if (index < isDirty_.size() && !isDirty_[index]) {
            isDirty_[index] = 1;
            dirty_.push_back(cell);
        }
    }
}

void NeighbourCounts::Update(const std::shared_ptr<const BoardState>& board,
                             const std::shared_ptr<SpotStateGrid>& grid, const engine::Color& color,
                             CellChanges& changes) {
    if (!Tracks(board, grid, color)) {
        Show(board, grid, color, changes);
        return;
    }
    const std::vector<std::uint32_t>& classes = board->ColorClasses();
    const bool counts = width_ >= 2 && height_ >= 2;
    for (const std::int32_t cell : dirty_) {
        const auto index = static_cast<std::size_t>(cell);
        isDirty_[index] = 0;
        const std::uint8_t hidden = IsHidden(*grid, index) ? 1 : 0;
        // A cell can be written without its hidden state changing, or change and change back
        // before this call; its neighbours' counts then still hold.
        if (hidden == isHidden_[index]) {
            continue;
        }
        isHidden_[index] = hidden;
        if (!counts) {
            continue;
        }
        const int delta = hidden ? 1 : -1;
        // The weights are those of the last Compute, which Tracks has confirmed was for this board
        // and colour.
        const bool matches = classWeights_[classes[index]] != kHiddenWeight;
        // On a board 10 wide, cell 23 is row 2, column 3.
        const std::int32_t row = cell / width_;
        const std::int32_t col = cell % width_;
        const NeighborBlock block = grid->GetInBoundNeighbors(row, col);
        for (std::int32_t r = block.lowerRow; r <= block.upperRow; ++r) {
            for (std::int32_t c = block.lowerCol; c <= block.upperCol; ++c) {
                const std::size_t around = grid->Index(r, c);
                if (around == index) {
                    continue;
                }
                hidden_[around] = static_cast<std::uint8_t>(hidden_[around] + delta);
                if (matches) {
                    colored_[around] = static_cast<std::uint8_t>(colored_[around] + delta);
                }
                // A cell beside several changed ones receives every correction but is queued once.
                if (!isAffected_[around]) {
                    isAffected_[around] = 1;
                    affected_.push_back(static_cast<std::int32_t>(around));
                }
            }
        }
    }
    dirty_.clear();
    // States are written only after all corrections are in, so each gets its final figures and
    // never an intermediate count.
    for (const std::int32_t cell : affected_) {
        const auto index = static_cast<std::size_t>(cell);
        isAffected_[index] = 0;
        Write(*grid, index, changes);
    }
    affected_.clear();
}

// Also drops the remembered board and grid, so the next Update does a full pass.
void NeighbourCounts::Reset() {
    *this = NeighbourCounts{};
}
