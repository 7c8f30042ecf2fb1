#include "RevealEffectMarks.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

namespace {

// The walk reads the flags eight at a time as the bytes of a word.
static_assert(std::endian::native == std::endian::little);
constexpr std::size_t kChunk = sizeof(std::uint64_t);

// Where the machine has wider vectors, the time test is also built for them and the wider
// one is picked when the program starts.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define TINTWAVE_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define TINTWAVE_WIDE_VECTORS
#endif

// Byte k of the result is 1 when the colour of spot k is due at `now`, else 0.
inline std::uint64_t DueBytes(const double* times, double now) {
    std::uint64_t due = 0;
    for (std::size_t k = 0; k < kChunk; ++k) {
        due |= static_cast<std::uint64_t>(now >= times[k]) << (8 * k);
    }
    return due;
}

// Walks the spots 0 to `size` - 1 (a multiple of kChunk) eight at a time, as
// RevealEffectMarks::Mark describes for a walk of the whole grid; appends the spots whose
// colour is still ahead to `ahead`.
TINTWAVE_WIDE_VECTORS void MarkChunks(const std::uint8_t* shown, const double* times,
                                      std::uint8_t* marks, std::size_t size, double now,
                                      std::vector<std::int32_t>& requests,
                                      std::vector<std::int32_t>& ahead) {
    const auto append = [](std::vector<std::int32_t>& cells, std::size_t cell,
                           std::uint64_t bytes) {
        while (bytes != 0) {
            cells.push_back(static_cast<std::int32_t>(
                cell + static_cast<std::size_t>(std::countr_zero(bytes) / 8)));
            bytes &= bytes - 1;
        }
    };
    for (std::size_t cell = 0; cell < size; cell += kChunk) {
        std::uint64_t shownBytes = 0;
        std::uint64_t markBytes = 0;
        std::memcpy(&shownBytes, shown + cell, kChunk);
        std::memcpy(&markBytes, marks + cell, kChunk);
        // A spot without a scheduled colour loses its mark.
        std::uint64_t next = markBytes & shownBytes;
        const std::uint64_t fresh = shownBytes & ~markBytes;
        if (fresh != 0) {
            const std::uint64_t due = DueBytes(times + cell, now);
            append(ahead, cell, fresh & ~due);
            const std::uint64_t newly = fresh & due;
            next |= newly;
            append(requests, cell, newly);
        }
        if (next != markBytes) {
            std::memcpy(marks + cell, &next, kChunk);
        }
    }
}

}  // namespace

RevealEffectMarks::Walk RevealEffectMarks::Mark(const SpotStateGrid& grid,
                                                const ScheduledColours::Taken& scheduled,
                                                double now, std::vector<std::int32_t>& requests) {
    const std::size_t requestsBefore = requests.size();
    if (scheduled.whole || grid.Width() != width_ || grid.Height() != height_) {
        WalkWhole(grid, now, requests);
    } else {
        Schedule(scheduled, grid.Size());
        MarkDue(grid, now, requests);
    }
    const bool pending = Pending(grid);
    Compact();
    return {.pendingReveals = pending, .newEffects = requests.size() > requestsBefore};
}

void RevealEffectMarks::WalkWhole(const SpotStateGrid& grid, double now,
                                  std::vector<std::int32_t>& requests) {
    if (grid.Width() != width_ || grid.Height() != height_) {
        width_ = grid.Width();
        height_ = grid.Height();
        marks_.assign(grid.Size(), 0);
    }
    runs_.clear();
    cells_.clear();
    liveCells_ = 0;
    const std::size_t size = grid.Size();
    if (size == 0) {
        return;
    }
    // The fields of every state are arrays: the flags are read as their bytes (0 or 1), eight
    // at a time, and the colours' times only where a shown spot is not marked yet.
    const ConstSpotState first = grid[0];
    const auto* shown = reinterpret_cast<const std::uint8_t*>(&first.showColor);
    const double* times = &first.showColorTime;
    std::uint8_t* marks = marks_.data();
    const std::size_t chunked = size - size % kChunk;
    ahead_.clear();
    MarkChunks(shown, times, marks, chunked, now, requests, ahead_);
    for (std::size_t cell = chunked; cell < size; ++cell) {
        if (shown[cell] == 0) {
            marks[cell] = 0;
        } else if (marks[cell] == 0) {
            if (now >= times[cell]) {
                marks[cell] = 1;
                requests.push_back(static_cast<std::int32_t>(cell));
            } else {
                ahead_.push_back(static_cast<std::int32_t>(cell));
            }
        }
    }
    // Followed from here on like the colours the rules schedule: one run per time.
    std::sort(ahead_.begin(), ahead_.end(),
              [times](std::int32_t a, std::int32_t b) { return times[a] < times[b]; });
    for (std::size_t i = 0; i < ahead_.size();) {
        const double time = times[ahead_[i]];
        const std::size_t begin = cells_.size();
        for (; i < ahead_.size() && times[ahead_[i]] == time; ++i) {
            cells_.push_back(ahead_[i]);
        }
        PushRun(time, begin);
    }
}

void RevealEffectMarks::Schedule(const ScheduledColours::Taken& scheduled, std::size_t size) {
    // The rules schedule a wave's spots for one time: each stretch of equal times is one run.
    std::size_t begin = cells_.size();
    double time = 0;
    for (const CellChanges::Shown& shown : scheduled.shown) {
        if (shown.cell < 0 || static_cast<std::size_t>(shown.cell) >= size) {
            continue;
        }
        if (cells_.size() > begin && shown.time != time) {
            PushRun(time, begin);
            begin = cells_.size();
        }
        time = shown.time;
        cells_.push_back(shown.cell);
    }
    if (cells_.size() > begin) {
        PushRun(time, begin);
    }
}

void RevealEffectMarks::PushRun(double time, std::size_t begin) {
    runs_.push_back({time, begin, cells_.size()});
    std::push_heap(runs_.begin(), runs_.end(), std::greater<>{});
    liveCells_ += cells_.size() - begin;
}

void RevealEffectMarks::MarkDue(const SpotStateGrid& grid, double now,
                                std::vector<std::int32_t>& requests) {
    if (grid.Size() == 0) {
        return;
    }
    const ConstSpotState first = grid[0];
    const auto* shown = reinterpret_cast<const std::uint8_t*>(&first.showColor);
    const double* times = &first.showColorTime;
    while (!runs_.empty() && runs_.front().time <= now) {
        std::pop_heap(runs_.begin(), runs_.end(), std::greater<>{});
        const Run run = runs_.back();
        runs_.pop_back();
        liveCells_ -= run.end - run.begin;
        for (std::size_t i = run.begin; i < run.end; ++i) {
            const auto cell = static_cast<std::size_t>(cells_[i]);
            // Marked already when its time had moved earlier and an earlier run came due.
            if (shown[cell] != 0 && marks_[cell] == 0 && now >= times[cell]) {
                marks_[cell] = 1;
                requests.push_back(cells_[i]);
            }
        }
    }
}

bool RevealEffectMarks::Pending(const SpotStateGrid& grid) {
    if (grid.Size() == 0) {
        return false;
    }
    const auto* shown = reinterpret_cast<const std::uint8_t*>(grid.Shown());
    // The earliest run with a spot neither marked nor unscheduled; the others are dropped.
    while (!runs_.empty()) {
        Run& top = runs_.front();
        while (top.begin < top.end) {
            const auto cell = static_cast<std::size_t>(cells_[top.begin]);
            if (shown[cell] != 0 && marks_[cell] == 0) {
                return true;
            }
            ++top.begin;
            --liveCells_;
        }
        std::pop_heap(runs_.begin(), runs_.end(), std::greater<>{});
        runs_.pop_back();
    }
    return false;
}

void RevealEffectMarks::Compact() {
    if (runs_.empty()) {
        cells_.clear();
        return;
    }
    // The cells of runs that came due stay behind the live ones; copied out once they
    // outweigh them, so that the list keeps to a few times what is scheduled.
    constexpr std::size_t kSlack = 1 << 16;
    if (cells_.size() <= 4 * liveCells_ + kSlack) {
        return;
    }
    std::vector<std::int32_t> live;
    live.reserve(liveCells_);
    for (Run& run : runs_) {
        const std::size_t begin = live.size();
        live.insert(live.end(), cells_.begin() + static_cast<std::ptrdiff_t>(run.begin),
                    cells_.begin() + static_cast<std::ptrdiff_t>(run.end));
        run.begin = begin;
        run.end = live.size();
    }
    cells_.swap(live);
    liveCells_ = cells_.size();
}
