#include "MascotVideos.h"

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "game/CelebrationOnWin.h"
#include "game/IntroWelcome.h"
#include "game/TockIntroVideo.h"
#include "game/VideoManager.h"
#include "game/VideoTrigger.h"
#include "game/WelcomeVideoFeedBack.h"

namespace {

using engine::GameObject;

// The videos' size in texels, and in canvas units of a 720-unit-high screen: a little more
// than half its height, above the middle so that the win screen's buttons stay clear below.
constexpr int kVideoTexels = 320;
constexpr float kVideoSize = 400;
constexpr float kVideoRise = 40;
constexpr float kFrameWidth = 10;
constexpr engine::Color kFrameColor{1, 1, 1, 0.95f};
// In front of the colour wheel's canvas.
constexpr int kSortingOrder = 2;

engine::RectTransform& Rect(GameObject& object) {
    return static_cast<engine::RectTransform&>(object.transform());
}

GameObject* AddCentred(GameObject* parent, const char* name, float size) {
    GameObject* object = GameObject::Create<engine::RectTransform>(name);
    engine::RectTransform& rect = Rect(*object);
    rect.SetParent(&parent->transform(), false);
    rect.SetAnchoredPosition({0, kVideoRise});
    rect.SetSizeDelta({size, size});
    return object;
}

struct VideoSurfaceObjects {
    GameObject* canvas;
    engine::VideoPlayer* player;
};

// The canvas `canvasName` that shows a video's texture in its frame, and beside it (not under
// it: the canvas goes out while nothing plays) the object `name` with the player and its
// sound on the effects group.
VideoSurfaceObjects AddVideoSurface(const char* name, const char* canvasName) {
    auto texture =
        std::make_shared<engine::Texture2D>(kVideoTexels, kVideoTexels, engine::TextureSettings{});
    GameObject* canvas = GameObject::Create<engine::RectTransform>(canvasName);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 1;
    auto* frame =
        AddCentred(canvas, "Frame", kVideoSize + 2 * kFrameWidth)->AddComponent<engine::Image>();
    frame->color = kFrameColor;
    frame->raycastTarget = false;
    auto* picture = AddCentred(canvas, "Picture", kVideoSize)->AddComponent<engine::Image>();
    picture->sprite = std::make_shared<engine::Sprite>(engine::Sprite{
        .texture = texture,
        .rect = {0, 0, static_cast<float>(kVideoTexels), static_cast<float>(kVideoTexels)}});
    picture->raycastTarget = false;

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
    const VideoSurfaceObjects objects = AddVideoSurface("CelebrationVideo", "CelebrationCanvas");
    GameObject& surface = objects.player->gameObject();
    auto* manager = surface.AddComponent<VideoManager>();
    manager->videoCanvas = objects.canvas;
    surface.AddComponent<CelebrationOnWin>()->videoManager = manager;
    surface.AddComponent<VideoTrigger>()->videoManager = manager;
}

void AddIntroWelcome() {
    const VideoSurfaceObjects objects = AddVideoSurface("IntroVideo", "IntroCanvas");
    GameObject& surface = objects.player->gameObject();
    surface.AddComponent<TockIntroVideo>()->videoCanvas = objects.canvas;
    auto* welcome = GameObject::Create("Welcome")->AddComponent<engine::FeedbackPlayer>();
    welcome->AddStep<WelcomeVideoFeedBack>().VideoPlayer = objects.player;
    surface.AddComponent<IntroWelcome>()->welcome = welcome;
}

}  // namespace scenes
