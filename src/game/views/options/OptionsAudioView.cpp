/*
 * Connects the audio page's sliders to the volumes, converting between the two scales with
 * kSliderMax. Awake gives the music and effects sliders their range and stored value, and Start
 * sets up the text-to-speech controls. From then on the change events drive the methods: music
 * goes through the AudioController, effects go straight to Vars, and the text-to-speech value goes
 * only to its label.
 */
#include "OptionsAudioView.h"

#include <string>

#include "WholeNumberText.h"
#include "engine/services/Services.h"
#include "game/controllers/audio/AudioController.h"
#include "game/model/Vars.h"

namespace {

// A slider value of 40 divided by this is a volume of 0.4; a stored volume of 0.4 times this puts
// the slider at 40.
constexpr float kSliderMax = 100;

void Label(engine::Text* text, float value) {
    if (text != nullptr) {
        text->SetText(WholeNumberText(value));
    }
}

// The range first: a value above the old range's top would be clamped to it.
void SetUp(engine::Slider& slider, float value, engine::Text* label) {
    slider.SetMinValue(0);
    slider.SetMaxValue(kSliderMax);
    slider.SetValue(value);
    // Read back from the slider, so that the label shows the value after clamping: a stored volume
    // of 1.2 asks for 120 and is labelled "100".
    Label(label, slider.value());
}

}  // namespace

void OptionsAudioView::Awake() {
    InitializeSliders();
}

void OptionsAudioView::InitializeSliders() {
    if (musicSlider != nullptr) {
        SetUp(*musicSlider, Vars::MusicVolume() * kSliderMax, musicValueText);
        musicSlider->onValueChanged.Add([this](float value) { OnMusicValueSliderChanged(value); });
    }
    if (sfxSlider != nullptr) {
        SetUp(*sfxSlider, Vars::SfxVolume() * kSliderMax, sfxValueText);
        sfxSlider->onValueChanged.Add([this](float value) { UpdateSFXValue(value); });
    }
}

void OptionsAudioView::Start() {
    if (ttsSlider != nullptr) {
        ttsSlider->SetMinValue(0);
        ttsSlider->SetMaxValue(kSliderMax);
        // Added after the range is set, so a value moved by the new range does not reach the
        // handler.
        ttsSlider->onValueChanged.Add([this](float value) { UpdateTTSValue(value); });
    }
    if (ttsToggle != nullptr) {
        ttsToggle->onValueChanged.Add([this](bool isOn) { ToggleTTS(isOn); });
    }
    if (sfxSlider != nullptr) {
        sfxSlider->onValueChanged.Add([this](float value) { UpdateSFXValue(value); });
        UpdateSFXValue(sfxSlider->value());
    }
}

void OptionsAudioView::OnMusicValueSliderChanged(float value) {
    if (AudioController* audio = AudioController::Instance.get()) {
        audio->ChangeMusicVolume(value / kSliderMax);
    } else if (!warnedNoAudio_) {
        // Nothing clears this flag, so the warning is not repeated even if a controller appears
        // and goes away again.
        warnedNoAudio_ = true;
        engine::Services::Console().Warning(kNoAudioControllerLog);
    }
    Label(musicValueText, value);
}

void OptionsAudioView::UpdateSFXValue(float value) {
    // Written to Vars directly, so unlike the music volume this one is set without an
    // AudioController too.
    Vars::SetSfxVolume(value / kSliderMax);
    Label(sfxValueText, value);
}

void OptionsAudioView::UpdateTTSValue(float value) {
    Label(ttsValueText, value);
}

void OptionsAudioView::ToggleTTS(bool isOn) {
    engine::Services::Console().Info(std::string(kTtsLogPrefix) + (isOn ? "enabled" : "disabled"));
}
