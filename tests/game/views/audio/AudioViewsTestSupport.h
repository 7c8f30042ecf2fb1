#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/analytics/Analytics.h"
#include "engine/analytics/TestAnalyticsClient.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/controllers/audio/SoundClip.h"
#include "game/model/StoredVariable.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

namespace AudioViewsTesting {

// The game's sound views on the engine's silent device, on a manual clock, over an empty
// store. Clips are tones of different lengths, so the music track's bytes tell them apart.
class AudioViewsTest : public engine::Testing::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        engine::Analytics::SetClient(analytics);
        Skein::DataStore::Instance().Clear();
    }
    void TearDown() override {
        engine::Analytics::Reset();
        StoredVariable::ForgetAllForTests();
        Skein::DataStore::Instance().Clear();
        AudioTest::TearDown();
    }

    // A clip of its own called `name`.
    engine::AudioClip Clip(const std::string& name) {
        const int frames = 200 + 10 * static_cast<int>(clips_.size());
        WriteFile(name + ".wav", ToneWav(frames));
        auto loaded = engine::AudioClip::Load(root, name);
        EXPECT_TRUE(loaded) << loaded.Error();
        clips_.emplace(ToneWav(frames), name);
        return std::move(loaded).Value();
    }

    // The clip the music track plays, "" when it plays nothing.
    std::string MusicPlaying() const {
        if (!device->MusicPlaying()) {
            return "";
        }
        const auto found = clips_.find(*device->Music().bytes);
        return found == clips_.end() ? "another clip" : found->second;
    }

    // `T` on a new object, set up by `setUp` before it is created, as a scene builds it.
    template <class T, class SetUp>
    T* Make(SetUp setUp) {
        engine::World& world = engine::World::Instance();
        world.BeginConstruction();
        auto* component = engine::GameObject::Create("Audio")->AddComponent<T>();
        setUp(*component);
        world.EndConstruction();
        return component;
    }

    static engine::SoundManager& manager() { return engine::SoundManager::Instance(); }

    std::shared_ptr<engine::TestAnalyticsClient> analytics =
        std::make_shared<engine::TestAnalyticsClient>();

private:
    std::map<std::string, std::string> clips_;  // bytes -> name
};

}  // namespace AudioViewsTesting
