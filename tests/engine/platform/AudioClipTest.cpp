#include "engine/audio/AudioClip.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "SdlAudioTest.h"

namespace engine::Testing {
namespace {

using ::testing::HasSubstr;

using AudioClipTest = SdlAudioTest;

TEST_F(AudioClipTest, LoadsAWavByPathWithoutExtension) {
    WriteFile("Sounds/win.wav", ToneWav());
    const LoadResult<AudioClip> clip = AudioClip::Load(root, "Sounds/win");
    ASSERT_TRUE(clip) << clip.Error();
    EXPECT_EQ(clip.Value().name(), "Sounds/win");
}

// The first existing file of .ogg, .flac, .wav is taken, also when it is not a sound and a
// later one would be: the garbage file must be the one reported.
TEST_F(AudioClipTest, TakesTheFirstExtensionThatExistsAndReportsAFileThatIsNoSound) {
    struct Case {
        std::vector<std::string> files;  // the first is garbage, the rest tones
        std::string reported;
    };
    const std::vector<Case> cases = {
        {{"a.ogg", "a.flac", "a.wav"}, "a.ogg"},
        {{"b.flac", "b.wav"}, "b.flac"},
        {{"c.wav"}, "c.wav"},
    };
    for (const Case& test : cases) {
        WriteFile(test.files.front(), "not a sound at all, just text");
        for (std::size_t i = 1; i < test.files.size(); ++i) {
            WriteFile(test.files[i], ToneWav());
        }
        const std::string name = test.files.front().substr(0, 1);
        const LoadResult<AudioClip> clip = AudioClip::Load(root, name);
        ASSERT_FALSE(clip) << name;
        EXPECT_THAT(clip.Error(), HasSubstr("\"" + name + "\"")) << name;
        EXPECT_THAT(clip.Error(), HasSubstr((root / test.reported).string() + ") is not a sound"))
            << name;
    }
}

TEST_F(AudioClipTest, MissingFileNamesEveryFileLookedFor) {
    const LoadResult<AudioClip> clip = AudioClip::Load(root, "Sounds/none");
    ASSERT_FALSE(clip);
    EXPECT_EQ(clip.Error(), "no audio resource \"Sounds/none\" (looked for " +
                                (root / "Sounds/none.ogg").string() + ", " +
                                (root / "Sounds/none.flac").string() + ", " +
                                (root / "Sounds/none.wav").string() + ")");
}

TEST_F(AudioClipTest, RefusesPathsThatCouldLeaveTheRoot) {
    WriteFile("inside/tone.wav", ToneWav());
    for (const std::string& path : std::vector<std::string>{
             "", "/inside/tone", "../inside/tone", "inside/../inside/tone", "./inside/tone",
             "inside//tone", "inside/tone/", ".", "..", std::string("inside/tone\0x", 13)}) {
        const LoadResult<AudioClip> clip = AudioClip::Load(root / "inside", path);
        ASSERT_FALSE(clip) << path;
        EXPECT_THAT(clip.Error(), HasSubstr("is not a resource path")) << path;
    }
}

// A file too large for the sound device is refused before it is read: sparse files of that
// size take no room on the disk.
TEST_F(AudioClipTest, RefusesAFileLargerThanASoundMayBe) {
    for (const std::uintmax_t size : {AudioClip::kMaxFileBytes + 1, std::uintmax_t{5} << 30}) {
        WriteFile("huge.wav", ToneWav());
        std::filesystem::resize_file(root / "huge.wav", size);
        const LoadResult<AudioClip> clip = AudioClip::Load(root, "huge");
        ASSERT_FALSE(clip) << size;
        EXPECT_EQ(clip.Error(), "audio resource \"huge\" (" + (root / "huge.wav").string() +
                                    ") is too large: " + std::to_string(size) +
                                    " bytes, more than the 2147483647 a sound may have");
    }
}

TEST_F(AudioClipTest, AFolderNamedLikeTheSoundIsNotTheSound) {
    std::filesystem::create_directories(root / "music.ogg");
    WriteFile("music.wav", ToneWav());
    EXPECT_TRUE(AudioClip::Load(root, "music"));
}

}  // namespace
}  // namespace engine::Testing
