/*
 * Builds the audio page of the options as four rows: music, effects, speech and haptics. The first
 * three pair a volume slider with a value label, and both are handed to the one OptionsAudioView
 * on the panel. The switches for music, effects and haptics work apart from that view, each with
 * its own data path and button component, whereas the speech toggle belongs to the view.
 */
#include "OptionsParts.h"
#include "WidgetLook.h"
#include "game/buttons/DisableHapticsButton.h"
#include "game/buttons/MuteMusicButton.h"
#include "game/buttons/MuteSFXButton.h"
#include "game/model/ControlsDataPaths.h"
#include "game/model/MusicDataPaths.h"
#include "game/views/options/OnOffButtonView.h"
#include "game/views/options/OptionsAudioView.h"

namespace scenes {
namespace {

using engine::GameObject;

constexpr float kGap = look::Steps(2);
// Clear of the handle, which stands out past the track's ends.
constexpr float kValueLeft = kOptionControlsLeft + look::kSliderSize.x + look::Steps(4);
constexpr engine::Vector2 kValueSize{look::Steps(6), look::Steps(7)};
// The switch column starts 8 steps right of the value's left edge: 6 for the value and 2 for the
// gap.
constexpr float kSwitchLeft = kValueLeft + kValueSize.x + kGap;
constexpr engine::Vector2 kSwitchSize{look::Steps(12), look::Steps(6)};

// A switch of the row: "On" while `disabledPath` is false, "Off" while it is true; pressing
// either calls the switch's Mute or Unmute.
template <class Switch>
void AddSwitch(GameObject* row, float left, const char* disabledPath) {
    GameObject* holder = look::AddRect(row, "Switch");
    PlaceInRow(holder, left, kSwitchSize);
    // Switch has to be a component with Mute and Unmute; the button handlers keep a plain pointer
    // to it.
    auto* target = holder->AddComponent<Switch>();
    auto* view = holder->AddComponent<OnOffButtonView>();
    view->dataPath = disabledPath;
    engine::Button* on = look::AddMenuButton(holder, "On", "ui_on", true);
    // The label names the present state, not the action, so pressing "On" mutes and pressing "Off"
    // unmutes.
    on->onClick.Add([target] { target->Mute(); });
    engine::Button* off = look::AddMenuButton(holder, "Off", "ui_off");
    off->onClick.Add([target] { target->Unmute(); });
    // Both buttons fill the same holder and so lie on top of each other; the view needs both to
    // show the one that fits.
    for (engine::Button* button : {on, off}) {
        look::Resize(*button, kSwitchSize);
        look::Fill(&button->gameObject());
    }
    view->Enabled = &on->gameObject();
    view->Disabled = &off->gameObject();
}

// Returns the slider and hands the value label back through `label`, so that a caller can fill two
// fields of its view with one call. The label starts with no text.
engine::Slider* AddVolume(GameObject* row, engine::Text*& label) {
    engine::Slider* slider = look::AddSlider(row, "Slider");
    PlaceInRow(&slider->gameObject(), kOptionControlsLeft, look::kSliderSize);
    slider->SetWholeNumbers(true);
    label = look::AddText(row, "Value", "", look::Type::Body, look::kInkMuted);
    PlaceInRow(&label->gameObject(), kValueLeft, kValueSize);
    return slider;
}

}  // namespace

GameObject* AddAudioPanel(GameObject* area) {
    GameObject* panel = AddPanelArea(area, "AudioPanel");
    auto* view = panel->AddComponent<OptionsAudioView>();

    GameObject* music = AddOptionRow(panel, "MusicRow", "ui_music", 0);
    view->musicSlider = AddVolume(music, view->musicValueText);
    AddSwitch<MuteMusicButton>(music, kSwitchLeft, MusicDataPaths::MUSIC_DISABLED);

    GameObject* effects = AddOptionRow(panel, "EffectsRow", "ui_sounds", 1);
    view->sfxSlider = AddVolume(effects, view->sfxValueText);
    AddSwitch<MuteSFXButton>(effects, kSwitchLeft, MusicDataPaths::SFX_DISABLED);

    GameObject* speech = AddOptionRow(panel, "SpeechRow", "ui_speech", 2);
    view->ttsSlider = AddVolume(speech, view->ttsValueText);
    view->ttsToggle = look::AddToggle(speech, "Toggle");
    // Placed at the switches' left edge, so that the toggle lines up with their column.
    PlaceInRow(&view->ttsToggle->gameObject(), kSwitchLeft, {look::kToggleSide, look::kToggleSide});

    GameObject* haptics = AddOptionRow(panel, "HapticsRow", "ui_haptics", 3);
    // This row has no slider, yet its switch keeps the same left edge to stay in the column.
    AddSwitch<DisableHapticsButton>(haptics, kSwitchLeft, ControlsDataPaths::HAPTICS_DISABLED);
    return panel;
}

}  // namespace scenes
