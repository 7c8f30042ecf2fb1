#include "GameScenes.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/camerarig/CameraBrain.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/feedback/DelayStep.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/HapticStep.h"
#include "engine/feedback/ParticlesStep.h"
#include "engine/feedback/SoundStep.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/buttons/gamebuttons/DebugButtons.h"
#include "game/buttons/gamebuttons/NextLevelButton.h"
#include "game/buttons/gamebuttons/RestartGameButton.h"
#include "game/content/ContentController.h"
#include "game/controllers/GameController.h"
#include "game/controllers/StateInitSingletons.h"
#include "game/controllers/UIGameController.h"
#include "game/controllers/analytics/AnalyticsInit.h"
#include "game/controllers/audio/AudioController.h"
#include "game/controllers/level/GoToLevelOne.h"
#include "game/controllers/level/LevelController.h"
#include "game/model/RuntimeGameDataPaths.h"
#include "game/model/Vars.h"
#include "game/tutorial/TutorialController.h"
#include "game/views/BoardTouchControls.h"
#include "game/views/ColorPickerInput.h"
#include "game/views/GameBoardVB.h"
#include "game/views/GameScreen.h"
#include "game/views/MaterialColorChangeView.h"
#include "game/views/PcbColorView.h"
#include "game/views/ZoomManager.h"
#include "game/views/board/FullBoardView.h"
#include "game/views/camera/BoardCameraView.h"
#include "game/views/camera/CamReportView.h"
#include "game/views/camera/CameraStateView.h"
#include "game/views/camera/RevealCameraView.h"
#include "game/views/camera/VictoryCameraView.h"
#include "game/views/colorwheel/CircleRaycastFilter.h"
#include "game/views/colorwheel/ColorPickerWheelVB.h"
#include "game/views/colorwheel/LedColorView.h"
#include "game/views/colorwheel/ScaleWheelCanvasOnMobile.h"
#include "game/views/colorwheel/WheelSprites.h"
#include "game/views/markers/TargetSpotView.h"
#include "game/views/markers/WrongParticleColorView.h"
#include "game/views/markers/WrongParticleView.h"
#include "game/views/spots/SpotColorView.h"
#include "game/views/spots/SpotParticleColorView.h"

namespace {

using engine::GameObject;

engine::Button* AddButton(GameObject* parent, const char* name) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetParent(&parent->transform(), false);
    return object->AddComponent<engine::Button>();
}

// A virtual camera on a new object named `name`, following a new object named `target`
// (when given) with `damping` seconds on every axis.
engine::VirtualCamera* AddVirtualCamera(const char* name, int priority, const char* target,
                                        float damping) {
    auto* camera = GameObject::Create(name)->AddComponent<engine::VirtualCamera>();
    camera->priority = priority;
    camera->damping = {damping, damping, damping};
    if (target != nullptr) {
        camera->follow = &GameObject::Create(target)->transform();
    }
    return camera;
}

struct SceneCameras {
    GameObject* main;
    BoardCameraView* player;
};

// The main camera with its rig and the board's three cameras; the player's camera is live.
SceneCameras BuildCameras() {
    GameObject* main = GameObject::Create("Main Camera");
    main->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = main->AddComponent<engine::Camera>();
    camera->fieldOfView = GameScenes::kFieldOfView;
    camera->nearClipPlane = GameScenes::kNearClip;
    camera->farClipPlane = GameScenes::kFarClip;
    camera->backgroundColor = GameScenes::kBackground;
    main->transform().SetPosition({0, 0, GameScenes::kCameraDistance});
    main->AddComponent<engine::CameraBrain>()->defaultBlend = GameScenes::kCameraBlend;
    // After the brain: it reports where the brain put the camera in this frame.
    main->AddComponent<CamReportView>();

    engine::VirtualCamera* user = AddVirtualCamera("User Camera", CameraStateView::kUserPriority,
                                                   "User Target", GameScenes::kUserDamping);
    auto* board = user->gameObject().AddComponent<BoardCameraView>();
    engine::VirtualCamera* reveal = AddVirtualCamera("Reveal Camera", CameraStateView::kOffPriority,
                                                     "Reveal Target", GameScenes::kRevealDamping);
    reveal->gameObject().AddComponent<RevealCameraView>()->target = reveal->follow;
    board->revealCamera = reveal;
    engine::VirtualCamera* victory =
        AddVirtualCamera("Victory Camera", CameraStateView::kOffPriority, nullptr, 0);
    victory->gameObject().AddComponent<VictoryCameraView>();

    auto* states = GameObject::Create("Camera States")->AddComponent<CameraStateView>();
    states->userCamera = user;
    states->revealCamera = reveal;
    states->victoryCamera = victory;
    return {main, board};
}

// The board in the plane z = 0, centred on the origin: one quad drawn by the board's shader,
// sized by its view to the level.
void BuildBoard() {
    GameObject* board = GameObject::Create("Board");
    auto* drawer = board->AddComponent<engine::MeshRenderer>();
    drawer->mesh = engine::Mesh::Quad();
    drawer->SetMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Board")));
    board->AddComponent<FullBoardView>();
}

// The scenery that takes the selected colour: a dark circuit board far behind the board,
// whose traces and solder points show the colour, and a thin frame hugging the board's edge.
// Both stay dim so that the board and its figures are what the eye reads first.
void AddScenery(GameObject* board) {
    // Behind the board, far enough that the depth buffer keeps the two apart at the farthest
    // zoom, and near enough to stay well inside the far clip plane; wide enough to fill the
    // view of any camera within that plane on a screen up to three times wider than high.
    constexpr float kBackdropDepth = 64.0f;
    constexpr float kBackdropSize = 4.0f * GameScenes::kFarClip;
    // The solder points glow at this brightness of the selected colour.
    constexpr engine::Color kWeldingGlow{1.3f, 1.3f, 1.3f, 1.0f};
    // World units; a spot is 16.
    constexpr float kFrameWidth = 2.0f;

    GameObject* backdrop = GameObject::Create("Circuit Board");
    backdrop->transform().SetPosition({0, 0, kBackdropDepth});
    backdrop->transform().SetLocalScale({kBackdropSize, kBackdropSize, 1});
    auto* backdropDrawer = backdrop->AddComponent<engine::MeshRenderer>();
    backdropDrawer->mesh = engine::Mesh::Quad();
    auto* circuit = backdrop->AddComponent<PcbColorView>();
    circuit->material = std::make_shared<engine::Material>(engine::Shader::Find("Pcb"));
    circuit->material->SetColor("_SubstrateColor", GameScenes::kBackground);
    circuit->material->SetColor(PcbColorView::kWeldingColor, kWeldingGlow);
    circuit->meshRenderers = {backdropDrawer};

    // A child of the board: it takes the board's size, and draws only around it.
    GameObject* frame = GameObject::Create("Board Frame");
    frame->transform().SetParent(&board->transform(), false);
    auto* frameDrawer = frame->AddComponent<engine::MeshRenderer>();
    frameDrawer->mesh = engine::Mesh::Quad();
    auto* tint = frame->AddComponent<MaterialColorChangeView>();
    tint->material = std::make_shared<engine::Material>(engine::Shader::Find("Scenery"));
    tint->material->SetFloat("_FrameWidth", kFrameWidth);
    tint->material->renderState.blend = engine::BlendMode::Alpha;
    tint->material->renderState.depthWrite = false;
    tint->meshRenderers = {frameDrawer};
}

// A step playing the game's sound `name` on `player`. Without the sound file the feedback
// plays its other steps, and the log says which sound is missing.
void AddSoundStep(engine::FeedbackPlayer& player, const char* name) {
    auto clip = engine::AudioClip::Load(std::string(GameScenes::kSoundFolder) + name);
    if (!clip) {
        engine::Services::Console().Warning(clip.Error());
        return;
    }
    player.AddStep<engine::SoundStep>(std::move(clip).Value());
}

// The wrong-guess burst: a short spray of the guessed colour towards the camera, fading and
// shrinking as it goes, on the board's 16-unit spots.
void BuildWrongGuessMarker() {
    GameObject* burst = GameObject::Create("WrongParticles");
    // The emission cone's axis (+z) turned towards the camera, so that no particle goes
    // behind the board.
    burst->transform().SetRotation(engine::Quaternion{0, 0, 1, 0});
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    particles->duration = 0.5f;
    particles->burstCount = 24;
    particles->startLifetime = {0.3f, 0.5f};
    particles->startSpeed = {40, 90};
    particles->startSize = {3, 6};
    particles->shape = engine::EmissionShape::Cone;
    particles->coneAngle = 80;
    particles->sizeAtEnd = 0.2f;
    particles->colorAtEnd = {1, 1, 1, 0};
    burst->AddComponent<engine::ParticleSystemRenderer>();
    burst->AddComponent<WrongParticleColorView>();

    auto* view = GameObject::Create("Markers")->AddComponent<WrongParticleView>();
    view->wrongParticles = burst;
    auto* wrongEffects = GameObject::Create("WrongEffects")->AddComponent<engine::FeedbackPlayer>();
    wrongEffects->AddStep<engine::HapticStep>(engine::HapticPreset::LightImpact);
    AddSoundStep(*wrongEffects, AudioController::kButtonExit);
    view->wrongEffects = wrongEffects;
}

// The pointer on the board: the panel in the board's plane (the interface lies in front of
// it), the feedback of a correct guess, the wheel's zoom with the right button held and its
// step through the palette without.
void AddBoardInput(const SceneCameras& cameras) {
    GameObject* panel = GameObject::Create("BoardTouchControls");
    panel->AddComponent<engine::BoxCollider>()->size = {1, 1, 0};
    auto* controls = panel->AddComponent<BoardTouchControls>();
    controls->boardCamera = cameras.main->GetComponent<engine::Camera>();
    controls->boardCameraView = cameras.player;
    auto* correctEffects =
        GameObject::Create("CorrectEffects")->AddComponent<engine::FeedbackPlayer>();
    correctEffects->AddStep<engine::HapticStep>(engine::HapticPreset::LightImpact);
    AddSoundStep(*correctEffects, AudioController::kSpotOutline);
    controls->correctEffects = correctEffects;

    auto* zoom = GameObject::Create("ZoomManager")->AddComponent<ZoomManager>();
    zoom->userCamera = cameras.player;
    zoom->touchControls = controls;
    GameObject::Create("ColorPickerInput")->AddComponent<ColorPickerInput>();
}

// A white square with rounded corners on transparent, as the board draws its spots: the
// reveal pop's shape, tinted by its material.
std::shared_ptr<engine::Texture2D> RoundedSquare() {
    constexpr int kTexels = 32;
    constexpr float kRadius = 6;  // texels
    auto texture = std::make_shared<engine::Texture2D>(
        kTexels, kTexels, engine::TextureSettings{.width = kTexels, .height = kTexels});
    for (int y = 0; y < kTexels; ++y) {
        for (int x = 0; x < kTexels; ++x) {
            // Distance of the texel's centre beyond the corner circle, zero along the edges.
            const auto inset = [](int at) {
                const float centre = static_cast<float>(at) + 0.5f;
                return std::max(0.0f, kRadius - std::min(centre, kTexels - centre));
            };
            const float beyond = std::hypot(inset(x), inset(y)) - kRadius;
            const float alpha = std::clamp(0.5f - beyond, 0.0f, 1.0f);
            texture->SetPixel(x, y, engine::Color{1, 1, 1, alpha});
        }
    }
    texture->Apply();
    return texture;
}

// The effect at a spot whose colour comes into view: the spot pops in its colour, swelling
// past its edges over the gaps and settling back in a quarter of a second, and a few sparks
// of that colour fly off across the board. The pop's feedback times the effect: it goes back
// to its pool when the last spark has died.
engine::Prefab RevealBurst() {
    constexpr float kSpot = FullBoardView::kSpotUnits;
    return engine::Prefab("RevealBurst", [](GameObject& root) {
        GameObject* sparks = GameObject::Create("Sparks");
        sparks->transform().SetParent(&root.transform(), false);
        sparks->transform().SetLocalPosition({0, 0, GameScenes::kMarkerZ});
        // The emission cone's axis (+z) turned towards the camera and opened almost flat, so
        // that the sparks spread over the board around the spot.
        sparks->transform().SetRotation(engine::Quaternion{0, 0, 1, 0});
        auto* particles = sparks->AddComponent<engine::ParticleSystem>();
        particles->duration = 0.05f;
        particles->burstCount = 6;
        particles->startLifetime = {0.25f, 0.4f};
        particles->startSpeed = {45, 90};
        particles->startSize = {2.5f, 4};
        particles->shape = engine::EmissionShape::Cone;
        particles->coneAngle = 85;
        particles->sizeAtEnd = 0.2f;
        particles->colorAtEnd = {1, 1, 1, 0};
        sparks->AddComponent<engine::ParticleSystemRenderer>();
        root.AddComponent<SpotParticleColorView>();

        GameObject* pop = GameObject::Create("Pop");
        pop->transform().SetParent(&root.transform(), false);
        pop->transform().SetLocalPosition({0, 0, GameScenes::kMarkerZ / 2});
        pop->AddComponent<engine::MeshRenderer>()->mesh = engine::Mesh::Quad();
        // Gone at its end: the board shows the spot's colour beneath.
        auto clip = std::make_shared<engine::AnimationClip>("Pop", 0.25f);
        clip->SetScaleCurve(engine::AnimationCurve({{0, kSpot},
                                                    {0.08f, GameScenes::kRevealPopScale * kSpot},
                                                    {0.25f, kSpot},
                                                    {0.25f, 0}}));
        pop->AddComponent<engine::Animator>()->AddState("Pop", clip);
        auto* timing = pop->AddComponent<engine::FeedbackPlayer>();
        timing->AddStep<engine::DelayStep>(clip->length);
        // A frame late: the sparks take the colour of the spot given after the pop is enabled.
        timing->AddStep<engine::ParticlesStep>(particles).delay = 0.01f;
        pop->AddComponent<SpotColorView>()->correctEffects = timing;
    });
}

// The pooled reveal effects over the board, and the two board-wide feedbacks of a reveal: a
// light tick of the controller while waves keep coming, and a soft chime with it when a long
// reveal shows its last spots.
void AddRevealEffects() {
    GameObject* effects = GameObject::Create("RevealEffects");
    auto* view = effects->AddComponent<GameBoardVB>();
    view->effectParent = effects;
    view->revealEffect = RevealBurst();
    view->colorMaterial = std::make_shared<engine::Material>(engine::Shader::Find("Unlit"));
    view->colorMaterial->SetTexture("_MainTex", RoundedSquare());
    view->colorMaterial->renderState.blend = engine::BlendMode::Alpha;
    view->colorMaterial->renderState.depthWrite = false;

    auto* continuous =
        GameObject::Create("ContinuousRevealEffects")->AddComponent<engine::FeedbackPlayer>();
    continuous->AddStep<engine::HapticStep>(engine::HapticPreset::LightImpact);
    view->continuousRevealEffect = continuous;

    auto* finalEffects =
        GameObject::Create("FinalRevealEffects")->AddComponent<engine::FeedbackPlayer>();
    finalEffects->AddStep<engine::HapticStep>(engine::HapticPreset::LightImpact);
    AddSoundStep(*finalEffects, AudioController::kSpotOutline);
    view->finalRevealEffect = finalEffects;
}

// A square outline, kReticleTexels across with a border kReticleBorder texels wide, white on
// transparent: the reticle's look, tinted by its material.
std::shared_ptr<engine::Texture2D> ReticleOutline() {
    constexpr int kReticleTexels = 32;
    constexpr int kReticleBorder = 3;
    auto texture = std::make_shared<engine::Texture2D>(
        kReticleTexels, kReticleTexels,
        engine::TextureSettings{.width = kReticleTexels, .height = kReticleTexels});
    for (int y = 0; y < kReticleTexels; ++y) {
        for (int x = 0; x < kReticleTexels; ++x) {
            const int edge = std::min({x, y, kReticleTexels - 1 - x, kReticleTexels - 1 - y});
            texture->SetPixel(
                x, y,
                edge < kReticleBorder ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0});
        }
    }
    texture->Apply();
    return texture;
}

// The gamepad's target reticle, just in front of the board.
void BuildTargetMarker(BoardCameraView* boardCamera) {
    GameObject* reticle = GameObject::Create("Reticle");
    auto* drawer = reticle->AddComponent<engine::MeshRenderer>();
    drawer->mesh = engine::Mesh::Quad();
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit"));
    material->SetTexture("_MainTex", ReticleOutline());
    material->SetColor("_Color", GameScenes::kReticleColor);
    material->renderState.blend = engine::BlendMode::Alpha;
    material->renderState.depthWrite = false;
    drawer->SetMaterial(material);

    GameObject* holder = GameObject::Create("TargetSpot");
    holder->transform().SetPosition({0, 0, GameScenes::kMarkerZ});
    auto* view = holder->AddComponent<TargetSpotView>();
    view->reticle = reticle;
    view->boardCameraView = boardCamera;
}

// The colour wheel's measures in canvas units and its colours.
constexpr float kWheelDiameter = 300;
constexpr float kWheelInset = 180;
constexpr float kBezelSize = 30;
constexpr float kLightSize = 24;
// The LEDs run along the middle of the ring's band.
constexpr float kLedRadius = kWheelDiameter / 2 * (1 + WheelSprites::kRingInner) / 2;
constexpr engine::Color kRingColor{0.16f, 0.17f, 0.21f, 1};
constexpr engine::Color kBezelColor{0.62f, 0.65f, 0.72f, 1};

// The colour wheel on a canvas of its own over the board, its centre kWheelInset canvas
// units in from the lower right corner: a dark ring carrying the LEDs, the selected colour's
// sector at the top. Each LED sits in a light bezel, so that dark colours read too.
GameObject* AddColorWheel() {
    GameObject* canvasObject = GameObject::Create<engine::RectTransform>("ColorWheelCanvas");
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = 1;
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 1;
    canvasObject->AddComponent<ScaleWheelCanvasOnMobile>();

    GameObject* ring = GameObject::Create<engine::RectTransform>("ColorWheel");
    auto& rect = static_cast<engine::RectTransform&>(ring->transform());
    rect.SetParent(&canvasObject->transform(), false);
    rect.SetAnchorMin({1, 0});
    rect.SetAnchorMax({1, 0});
    rect.SetAnchoredPosition({-kWheelInset, kWheelInset});
    rect.SetSizeDelta({kWheelDiameter, kWheelDiameter});
    auto* band = ring->AddComponent<engine::Image>();
    band->sprite = WheelSprites::Ring();
    band->color = kRingColor;
    ring->AddComponent<CircleRaycastFilter>();

    auto* wheel = ring->AddComponent<ColorPickerWheelVB>();
    wheel->colorListPath = RuntimeGameDataPaths::COLOR_LIST;
    wheel->selectedColorPath = RuntimeGameDataPaths::COLOR_SELECTED;
    wheel->RotationOffsetLandscape = 90;
    wheel->RotationOffsetPortrait = 90;
    auto led = std::make_shared<engine::Material>(engine::Shader::Find("Unlit"));
    led->renderState = {.blend = engine::BlendMode::Alpha, .depthTest = false, .depthWrite = false};
    wheel->ledMaterial = led;
    wheel->ledPrefab = engine::Prefab::WithTransform<engine::RectTransform>(
        "LED",
        [bezelSprite = WheelSprites::Ring(), lightSprite = WheelSprites::Led()](GameObject& root) {
            // The ring takes the pointer, not its LEDs.
            auto* bezel = root.AddComponent<engine::Image>();
            bezel->sprite = bezelSprite;
            bezel->color = kBezelColor;
            bezel->raycastTarget = false;
            GameObject* light = GameObject::Create<engine::RectTransform>("Light");
            auto& lightRect = static_cast<engine::RectTransform&>(light->transform());
            lightRect.SetParent(&root.transform(), false);
            lightRect.SetSizeDelta({kLightSize, kLightSize});
            auto* image = light->AddComponent<engine::Image>();
            image->sprite = lightSprite;
            image->raycastTarget = false;
            light->AddComponent<LedColorView>();
        });
    wheel->ledPrefab.localPosition = {0, kLedRadius, 0};
    wheel->ledPrefab.sizeDelta = {kBezelSize, kBezelSize};
    return ring;
}

// A button on `parent` whose click calls `press` on the component T added beside it.
template <class T>
void AddButton(GameObject* parent, const char* name, void (T::*press)()) {
    engine::Button* button = AddButton(parent, name);
    auto* target = button->gameObject().AddComponent<T>();
    button->onClick.Add([target, press] { (target->*press)(); });
}

}  // namespace

std::vector<engine::SceneDefinition> GameScenes::BuildList() {
    return {{kIntro, &BuildIntro}, {kGame, &BuildGame}, {kLevelSelector, &BuildLevelSelector}};
}

void GameScenes::BuildKeptObject() {
    engine::GameObject* kept = engine::GameObject::Create("State");
    kept->AddComponent<StateInitSingletons>();
    kept->AddComponent<Vars>();
    kept->AddComponent<TessaroContent::ContentController>();
    auto* audio = kept->AddComponent<AudioController>();
    for (const char* name : kSoundNames) {
        audio->sounds.push_back({.name = name, .clip = std::nullopt, .volume = 1.0f, .source = {}});
    }
    audio->clipFolder = kSoundFolder;
    kept->AddComponent<AnalyticsInit>();
}

void GameScenes::BuildIntro() {
    BuildKeptObject();
    // New players go straight to the board.
    engine::GameObject::Create("NewPlayerStart")->AddComponent<GoToLevelOne>();
}

void GameScenes::BuildGame() {
    // The scene is built in one construction scope (SceneManager), so every setting below is
    // in place before any Awake.
    const SceneCameras cameras = BuildCameras();
    BuildBoard();
    AddScenery(engine::World::Instance().Find("Board"));
    BuildWrongGuessMarker();
    BuildTargetMarker(cameras.player);
    AddRevealEffects();
    AddBoardInput(cameras);
    GameObject::Create(GameController::kBackgroundName);
    GameObject::Create("Levels")->AddComponent<LevelController>();

    // The screen comes before the level flow: it hides its layers before the flow's first
    // frame shows the first screen.
    auto* screen = GameObject::Create("Screens")->AddComponent<GameScreen>();
    screen->Camera = cameras.main;
    screen->layerFade = GameObject::Create("Fade");
    screen->layerPause = GameObject::Create("Pause");
    screen->layerSettings = GameObject::Create("Settings");
    screen->layerInfo = GameObject::Create("Info");
    screen->layerTutorial = GameObject::Create("Tutorial");
    screen->layerDebug = GameObject::Create("Debug");
    screen->layerWin = GameObject::Create("Win");
    screen->layerLose = GameObject::Create("Lose");
    AddButton(screen->layerPause, "ResumeButton")->onClick.Add(&GameController::ResumeGame);
    AddButton(screen->layerWin, "NextButton", &NextLevelButton::Next);
    AddButton(screen->layerWin, "RestartButton", &RestartGameButton::Restart);
    AddButton(screen->layerLose, "RestartButton", &RestartGameButton::Restart);
    AddButton(screen->layerDebug, "ResetStoredDataButton", &DebugButtons::ResetStoredData);

    GameObject::Create(GameController::kHudName);
    auto* wheel = GameObject::Create("UI")->AddComponent<UIGameController>();
    wheel->colorWheel = AddColorWheel();
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialController>();
    tutorial->colorPickerTipMessageObj = GameObject::Create("ColorPickerTip", false);

    auto* flow = GameObject::Create("GameController")->AddComponent<GameController>();
    flow->fade = screen->layerFade;
    flow->winVFX = GameObject::Create("WinEffects")->AddComponent<engine::FeedbackPlayer>();
}

void GameScenes::BuildLevelSelector() {
    engine::GameObject::Create("Levels")->AddComponent<LevelController>();
}
