#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "EngineTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/services/MemoryConsole.h"
#include "engine/services/Services.h"

namespace engine::Testing {

// A fresh engine on a manual clock, a memory console, a temporary resource root and the
// silent device `device`, so no test makes a sound or depends on a sound card. A fixture
// for another device installs it over this one in its SetUp. No device is installed and the
// mixer is reset afterwards.
class AudioTest : public EngineTest {
protected:
    static constexpr int kToneFrames = 1100;  // 50 ms at 22050 Hz

    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tintwave-audio-XXXXXX").string();
        root = mkdtemp(pattern.data());
        EngineTest::SetUp();
        Services::SetConsole(console);
        AudioDevice::Install(device);
    }

    void TearDown() override {
        EngineTest::TearDown();
        AudioDevice::Install(nullptr);
        AudioMixer::Reset();
        Services::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    void WriteFile(std::string_view name, std::string_view bytes) const {
        const std::filesystem::path file = root / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // The clip "tone", a ToneWav() file written to the root; nothing (a failed test) when it
    // does not load.
    std::optional<AudioClip> LoadTone() const {
        WriteFile("tone.wav", ToneWav());
        LoadResult<AudioClip> loaded = AudioClip::Load(root, "tone");
        if (!loaded) {
            ADD_FAILURE() << loaded.Error();
            return std::nullopt;
        }
        return std::move(loaded).Value();
    }

    // A 16-bit mono PCM WAV file of a 440 Hz tone.
    static std::string ToneWav(int frames = kToneFrames) {
        constexpr std::uint32_t kRate = 22050;
        std::string bytes;
        const auto put = [&bytes](std::uint32_t value, int size) {
            for (int i = 0; i < size; ++i) {
                bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
            }
        };
        const auto dataSize = static_cast<std::uint32_t>(frames * 2);
        bytes += "RIFF";
        put(36 + dataSize, 4);
        bytes += "WAVEfmt ";
        put(16, 4);
        put(1, 2);  // PCM
        put(1, 2);  // mono
        put(kRate, 4);
        put(kRate * 2, 4);
        put(2, 2);
        put(16, 2);
        bytes += "data";
        put(dataSize, 4);
        for (int i = 0; i < frames; ++i) {
            const double sample = 8000.0 * std::sin(2.0 * M_PI * 440.0 * i / kRate);
            put(static_cast<std::uint16_t>(static_cast<std::int16_t>(sample)), 2);
        }
        return bytes;
    }

    std::filesystem::path root;
    std::shared_ptr<MemoryConsole> console = std::make_shared<MemoryConsole>();
    std::shared_ptr<NullAudioDevice> device = std::make_shared<NullAudioDevice>();
};

}  // namespace engine::Testing
