// Reads arbitrary bytes as a level picture, the way the game loads one: the file under
// "Levels/" in the resources, decoded by the resources' PNG loader, then built into a board.
// A picture that cannot be used must be refused with an error line; one that decodes must
// give a board of one spot per pixel. Nothing may crash, leak or hang.
//
// Most mutations break a chunk's check sum, which the decoder refuses at once; the mutator
// repairs the check sums of most inputs, so that mutations reach the pixels and the build.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "ErrorCounter.h"
#include "QuietLogger.h"
#include "engine/platform/FileResources.h"
#include "engine/services/IConsole.h"
#include "engine/services/Services.h"
#include "game/controllers/level/LevelController.h"
#include "game/controllers/level/LevelParser.h"
#include "skeinworks/client/data/Platform.h"

namespace {

struct Setup {
    std::filesystem::path folder;
    std::shared_ptr<ErrorCounter> console = std::make_shared<ErrorCounter>();

    Setup() {
        char name[] = "/tmp/fuzz_level_picture.XXXXXX";
        if (!mkdtemp(name)) {
            std::abort();
        }
        folder = name;
        std::filesystem::create_directories(folder / "Levels");
        engine::Services::SetConsole(console);
        engine::Services::SetResources(std::make_shared<engine::FileResources>(folder));
        Skein::Platform::Instance().logger = std::make_shared<QuietLogger>();
    }
    ~Setup() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// The check sum of PNG chunks (CRC-32 over the type and the data), bit by bit: inputs are
// small.
std::uint32_t ChunkCrc(const std::uint8_t* bytes, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

std::uint32_t ReadBigEndian(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
}

void WriteBigEndian(std::uint32_t value, std::uint8_t* bytes) {
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    }
}

void RepairChunkCrcs(std::uint8_t* data, std::size_t size) {
    std::size_t offset = 8;  // after the signature
    while (offset + 12 <= size) {
        const std::uint32_t length = ReadBigEndian(data + offset);
        if (length > size - offset - 12) {
            return;
        }
        WriteBigEndian(ChunkCrc(data + offset + 4, length + 4), data + offset + 8 + length);
        offset += 12 + length;
    }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (seed % 4 != 0) {
        RepairChunkCrcs(data, size);
    }
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup setup;
    {
        std::ofstream file(setup.folder / "Levels" / "fuzz.png",
                           std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!file) {
            std::abort();
        }
    }
    setup.console->errors = 0;
    std::optional<LevelVO> level = LevelParser::LoadLevelData("fuzz");
    if (!level) {
        if (setup.console->errors == 0) {
            std::abort();  // a refused picture says so
        }
        return 0;
    }
    if (level->width <= 0 || level->height <= 0) {
        std::abort();
    }
    const std::shared_ptr<BoardState> board = LevelController::BuildBoard(*level);
    if (board->Height() != level->height || board->Width() != level->width) {
        std::abort();
    }
    return 0;
}
