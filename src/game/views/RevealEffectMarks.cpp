#include "RevealEffectMarks.h"

#include <bit>
#include <cstring>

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
// RevealEffectMarks::Mark describes; returns non-zero when some colour is still ahead.
TINTWAVE_WIDE_VECTORS std::uint64_t MarkChunks(const std::uint8_t* shown, const double* times,
                                               std::uint8_t* marks, std::size_t size, double now,
                                               std::vector<std::int32_t>& requests) {
    std::uint64_t pending = 0;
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
            pending |= fresh & ~due;
            std::uint64_t newly = fresh & due;
            next |= newly;
            while (newly != 0) {
                requests.push_back(static_cast<std::int32_t>(
                    cell + static_cast<std::size_t>(std::countr_zero(newly) / 8)));
                newly &= newly - 1;
            }
        }
        if (next != markBytes) {
            std::memcpy(marks + cell, &next, kChunk);
        }
    }
    return pending;
}

}  // namespace

RevealEffectMarks::Walk RevealEffectMarks::Mark(const SpotStateGrid& grid, double now,
                                                std::vector<std::int32_t>& requests) {
    if (grid.Width() != width_ || grid.Height() != height_) {
        width_ = grid.Width();
        height_ = grid.Height();
        marks_.assign(grid.Size(), 0);
    }
    const std::size_t size = grid.Size();
    if (size == 0) {
        return {};
    }
    const std::size_t requestsBefore = requests.size();
    // The fields of every state are arrays: the flags are read as their bytes (0 or 1), eight
    // at a time, and the colours' times only where a shown spot is not marked yet. Most of a
    // board in a flood is either marked already or not scheduled at all.
    const ConstSpotState first = grid[0];
    const auto* shown = reinterpret_cast<const std::uint8_t*>(&first.showColor);
    const double* times = &first.showColorTime;
    std::uint8_t* marks = marks_.data();
    const std::size_t chunked = size - size % kChunk;
    std::uint64_t pending = MarkChunks(shown, times, marks, chunked, now, requests);
    for (std::size_t cell = chunked; cell < size; ++cell) {
        if (shown[cell] == 0) {
            marks[cell] = 0;
        } else if (marks[cell] == 0) {
            if (now >= times[cell]) {
                marks[cell] = 1;
                requests.push_back(static_cast<std::int32_t>(cell));
            } else {
                pending = 1;
            }
        }
    }
    return {.pendingReveals = pending != 0, .newEffects = requests.size() > requestsBefore};
}
