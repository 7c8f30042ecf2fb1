#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/services/MemoryResources.h"

namespace engine::Testing {

inline const std::filesystem::path kAssets = TINTWAVE_ASSETS_DIR;

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every video the game ships, as paths below the assets folder with their extension.
inline std::vector<std::string> ShippedVideos() {
    std::vector<std::string> videos;
    for (const char* folder : {"TockCelebrations", "TockIntros"}) {
        for (const auto& entry : std::filesystem::directory_iterator(kAssets / folder)) {
            videos.push_back(std::string(folder) + "/" + entry.path().filename().string());
        }
    }
    std::sort(videos.begin(), videos.end());
    return videos;
}

// A test's name made of the file it is about: letters and digits, '_' for the rest.
inline std::string FileTestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

// How many different colours a picture of RGBA texels has: a blank one has one or two.
inline std::size_t DistinctColours(std::span<const std::uint8_t> rgba) {
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        colours.insert(std::uint32_t{rgba[i]} << 16 | std::uint32_t{rgba[i + 1]} << 8 |
                       rgba[i + 2]);
    }
    return colours.size();
}

// Runs `frame` until `done` holds, sleeping a little between frames so that a video's worker
// can keep up; false when `done` has not held within 20 s of real time, far above need.
inline bool PollFrames(const std::function<void()>& frame, const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frame();
    }
    return true;
}

// An engine on a manual clock with test resources and the silent sound device. The video's
// worker thread runs in real time, so tests that wait for its frames run engine frames
// until what they wait for has happened.
class VideoTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Services::SetResources(resources);
        AudioDevice::Install(device);
    }
    void TearDown() override {
        EngineTest::TearDown();
        AudioDevice::Install(nullptr);
        AudioMixer::Reset();
        Services::Reset();
    }

    // Adds the shipped video `file` (folder and name with extension) as the resource of its
    // path without extension, and gives that path.
    std::string AddShipped(const std::string& file) {
        const std::string path = file.substr(0, file.rfind('.'));
        resources->AddVideo(path, ReadBytes(kAssets / file));
        return path;
    }

    // Runs frames of `seconds` until `done` holds; false when it has not in time.
    bool FramesUntil(const std::function<bool()>& done, double seconds = 0) {
        return PollFrames([&] { Frame(seconds); }, done);
    }

    std::shared_ptr<MemoryResources> resources = std::make_shared<MemoryResources>();
    std::shared_ptr<NullAudioDevice> device = std::make_shared<NullAudioDevice>();
};

}  // namespace engine::Testing
