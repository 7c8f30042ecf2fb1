#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// The overlays of the game scene (pause, settings, info, tutorial, debug, home, win, lose)
// as layers switched by mode name. The modes form a stack, top first, kept in
// Vars::modeArray with the current mode at game.mode; both outlive the scene. The scene's
// screen registers itself as Vars::modeCode.
class GameScreen : public engine::Behaviour {
public:
    static constexpr const char* kForward = "forward";
    static constexpr const char* kGame = "game";
    static constexpr const char* kPause = "pause";
    static constexpr const char* kSettings = "settings";
    static constexpr const char* kInfo = "info";
    static constexpr const char* kTutorial = "tutorial";
    static constexpr const char* kDebug = "debug";
    static constexpr const char* kHome = "home";
    static constexpr const char* kWin = "win";
    static constexpr const char* kLose = "lose";
    // Followed by the mode being left.
    static constexpr const char* kBackLog = "mode2 back -- ";
    // Followed by the mode that has nothing below it.
    static constexpr const char* kNothingBelowLog = "GameScreen: no mode below ";
    // On a mobile device the win screen shows at this scale, this far below the camera.
    static constexpr float kMobileWinScale = 0.5f;
    static constexpr float kMobileWinDrop = 1.5f;
    static constexpr int kPrintedEntries = 50;

    // Settings of the scene; layerHome may be absent, the others are expected.
    engine::GameObject* Camera = nullptr;
    engine::GameObject* layerDebug = nullptr;
    engine::GameObject* layerFade = nullptr;
    engine::GameObject* layerHome = nullptr;
    engine::GameObject* layerInfo = nullptr;
    engine::GameObject* layerLose = nullptr;
    engine::GameObject* layerPause = nullptr;
    engine::GameObject* layerSettings = nullptr;
    engine::GameObject* layerTutorial = nullptr;
    engine::GameObject* layerWin = nullptr;

    // "forward" pushes vMode and shows its layers; any other direction leaves the top mode
    // for the one below, whatever vMode is.
    void ChangeScreen(std::string_view vMode, std::string_view vDirection);
    // Switches the layers of one mode on (vDir) or off; win and lose layers only go on.
    void ShowScreen(std::string_view vMode, bool vDir);
    void PrintModeArray() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void PlaceLayers() const;
};
