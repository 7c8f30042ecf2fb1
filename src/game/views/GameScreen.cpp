/*
 * Switches overlay layers by mode name and remembers the way back. ChangeScreen works on a stack
 * shared through Vars: forward puts a mode in front and shows it without hiding what is open,
 * while a step back hides the front mode, drops it and shows the next. ShowScreen translates a
 * mode into its layers, and the Escape key enters or leaves pause. Awake places the overlays and
 * Start hides every layer.
 */
#include "GameScreen.h"

#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/services/Services.h"
#include "game/model/Vars.h"

namespace {

std::vector<std::string>& ModeStack() {
    // Created on first use, so callers can rely on a stack, though it may be empty.
    if (!Vars::modeArray) {
        Vars::modeArray = std::make_shared<std::vector<std::string>>();
    }
    return *Vars::modeArray;
}

void Switch(engine::GameObject* layer, bool active) {
    if (layer != nullptr) {
        layer->SetActive(active);
    }
}

}  // namespace

void GameScreen::Awake() {
    Vars::modeCode = this;
    PlaceLayers();
}

void GameScreen::PlaceLayers() const {
    // The overlays are built away from the view and brought in front of the camera here,
    // so one scene layout serves every screen size. Fade, home and pause stay as placed.
    const engine::Vector3 at =
        Camera != nullptr ? Camera->transform().position() : engine::Vector3{0, 0, 0};
    const engine::Vector3 centre{at.x, at.y, 0.0f};
    for (engine::GameObject* layer :
         {layerDebug, layerInfo, layerLose, layerSettings, layerTutorial, layerWin}) {
        if (layer != nullptr) {
            layer->transform().SetPosition(centre);
            layer->transform().SetRotation(engine::Quaternion{1, 0, 0, 0});
        }
    }
    // Must follow the loop, which would otherwise put the win layer back at the centre. With the
    // camera at y 0 the layer ends at y -1.5.
    if (Vars::IsMobile() && layerWin != nullptr) {
        layerWin->transform().SetLocalScale({kMobileWinScale, kMobileWinScale, kMobileWinScale});
        layerWin->transform().SetPosition({at.x, at.y - kMobileWinDrop, 0.0f});
    }
}

void GameScreen::Start() {
    for (engine::GameObject* layer : {layerDebug, layerFade, layerHome, layerInfo, layerLose,
                                      layerPause, layerSettings, layerTutorial, layerWin}) {
        Switch(layer, false);
    }
}

void GameScreen::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        return;
    }
    if (Vars::mode() != kPause) {
        ChangeScreen(kPause, kForward);
    } else {
        ChangeScreen(kPause, "");
    }
}

void GameScreen::ChangeScreen(std::string_view vMode, std::string_view vDirection) {
    std::vector<std::string>& stack = ModeStack();
    if (vDirection == kForward) {
        // The front of the vector is the top: from {"game"}, forward to pause gives {"pause",
        // "game"}.
        stack.insert(stack.begin(), std::string(vMode));
        ShowScreen(vMode, true);
        Vars::SetMode(std::string(vMode));
        return;
    }
    const std::string current = Vars::mode();
    engine::Services::Console().Info(kBackLog + current);
    if (stack.size() < 2) {
        // A step back without a matching step forward: nothing below to return to, so the
        // screen stays as it is.
        engine::Services::Console().Warning(kNothingBelowLog + current);
        return;
    }
    // The old mode is hidden before the new one is shown because both may use the fade layer.
    // Going back from settings to pause in the other order would leave pause without its shade.
    ShowScreen(current, false);
    stack.erase(stack.begin());
    Vars::SetMode(stack.front());
    // "game" has no branch in ShowScreen, so a return to it shows no layer.
    ShowScreen(stack.front(), true);
}

void GameScreen::ShowScreen(std::string_view vMode, bool vDir) {
    const auto withShade = [this, vDir](engine::GameObject* layer) {
        Switch(layer, vDir);
        Switch(layerFade, vDir);
    };
    if (vMode == kDebug) {
        withShade(layerDebug);
    } else if (vMode == kHome) {
        // Home leaves the fade layer as it is.
        Switch(layerHome, vDir);
    } else if (vMode == kInfo) {
        withShade(layerInfo);
    } else if (vMode == kLose) {
        // The win and lose screens are left by loading a scene, never by a step back.
        Switch(layerLose, true);
        Switch(layerFade, true);
    } else if (vMode == kPause) {
        withShade(layerPause);
    } else if (vMode == kSettings) {
        withShade(layerSettings);
    } else if (vMode == kTutorial) {
        withShade(layerTutorial);
    } else if (vMode == kWin) {
        Switch(layerWin, true);
    }
}

void GameScreen::PrintModeArray() const {
    auto& console = engine::Services::Console();
    const std::vector<std::string>& stack = ModeStack();
    console.Info("< ///////// modeArray");
    console.Info("count " + std::to_string(stack.size()));
    // Only the first 50 entries are listed; the count above still gives the full size.
    for (std::size_t i = 0; i < stack.size() && i < kPrintedEntries; ++i) {
        console.Info("[" + std::to_string(i) + "] " + stack[i]);
    }
    console.Info("///////// modeArray >");
}
