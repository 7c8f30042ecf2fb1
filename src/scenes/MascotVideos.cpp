#include "MascotVideos.h"

#include <memory>
#include <string>

#include "MenuLook.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "game/CelebrationOnWin.h"
#include "game/IntroWelcome.h"
#include "game/TockIntroVideo.h"
#include "game/VideoManager.h"
#include "game/VideoTrigger.h"
#include "game/WelcomeVideoFeedBack.h"

namespace {

using engine::GameObject;

// The videos' size in texels.
constexpr int kVideoTexels = 320;
// A white rounded frame around the picture.
constexpr float kFrameWidth = scenes::look::Steps(1.5f);
constexpr engine::Color kFrameColor{1, 1, 1, 0.96f};
// In front of every menu and screen.
constexpr int kSortingOrder = 10;

// Where a video stands on its canvas: the point of the screen its frame is anchored at (and
// by), the picture's size and the frame's offset from the anchor, in canvas units.
struct Placement {
    engine::Vector2 anchor;
    float size;
    engine::Vector2 offset;
};

// The celebration: over the middle of the won board, between the heads-up display at the top
// and the win screen's panel at the bottom.
constexpr Placement kCelebration{
    {0.5f, 0.5f}, scenes::look::Steps(46), {0, scenes::look::Steps(3.5f)}};
// The welcome: in the lower left corner, clear of the menu in the middle in either
// orientation.
constexpr Placement kWelcome{
    {0, 0}, scenes::look::Steps(32), {scenes::look::Steps(3), scenes::look::Steps(3)}};

struct VideoSurfaceObjects {
    GameObject* canvas;
    engine::VideoPlayer* player;
};

// The canvas `canvasName` that shows a video's texture in its frame, and beside it (not under
// it: the canvas goes out while nothing plays) the object `name` with the player and its
// sound on the effects group. Neither frame nor picture takes the pointer: the screen behind
// stays in use.
VideoSurfaceObjects AddVideoSurface(const char* name, const char* canvasName,
                                    const Placement& placement) {
    namespace look = scenes::look;
    auto texture =
        std::make_shared<engine::Texture2D>(kVideoTexels, kVideoTexels, engine::TextureSettings{});
    GameObject* canvas = look::AddScreenCanvas(canvasName, kSortingOrder);
    const float framed = placement.size + 2 * kFrameWidth;
    engine::Image* frame = look::AddPanel(canvas, "Frame", kFrameColor, {framed, framed});
    frame->raycastTarget = false;
    look::Place(&frame->gameObject(), placement.anchor, {framed, framed}, placement.offset);
    GameObject* picture = look::AddRect(&frame->gameObject(), "Picture");
    look::Place(picture, {0.5f, 0.5f}, {placement.size, placement.size});
    auto* image = picture->AddComponent<engine::Image>();
    image->sprite = std::make_shared<engine::Sprite>(engine::Sprite{
        .texture = texture,
        .rect = {0, 0, static_cast<float>(kVideoTexels), static_cast<float>(kVideoTexels)}});
    image->raycastTarget = false;

    GameObject* surface = GameObject::Create(name);
    auto* player = surface->AddComponent<engine::VideoPlayer>();
    player->targetTexture = texture;
    surface->AddComponent<engine::AudioSource>()->outputAudioMixerGroup =
        std::string(engine::AudioMixer::kEffectsGroup);
    return {canvas, player};
}

}  // namespace

namespace scenes {

void AddCelebration() {
    const VideoSurfaceObjects objects =
        AddVideoSurface("CelebrationVideo", "CelebrationCanvas", kCelebration);
    GameObject& surface = objects.player->gameObject();
    auto* manager = surface.AddComponent<VideoManager>();
    manager->videoCanvas = objects.canvas;
    surface.AddComponent<CelebrationOnWin>()->videoManager = manager;
    surface.AddComponent<VideoTrigger>()->videoManager = manager;
}

void AddIntroWelcome() {
    const VideoSurfaceObjects objects = AddVideoSurface("IntroVideo", "IntroCanvas", kWelcome);
    GameObject& surface = objects.player->gameObject();
    surface.AddComponent<TockIntroVideo>()->videoCanvas = objects.canvas;
    auto* welcome = GameObject::Create("Welcome")->AddComponent<engine::FeedbackPlayer>();
    welcome->AddStep<WelcomeVideoFeedBack>().VideoPlayer = objects.player;
    surface.AddComponent<IntroWelcome>()->welcome = welcome;
}

}  // namespace scenes
