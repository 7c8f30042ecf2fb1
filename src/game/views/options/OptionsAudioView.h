#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

// The audio page: the music and effects sliders (0 to 100) set music.volume and sfx.volume
// to a hundredth of their value, the text-to-speech slider only shows its value, and each
// slider's label shows its value as a whole number. The music and effects sliders start at
// the stored volumes, set before their handlers, so opening the page changes no volume.
class OptionsAudioView : public engine::Behaviour {
public:
    static constexpr const char* kTtsLogPrefix = "TTS is now ";
    static constexpr const char* kNoAudioControllerLog =
        "Options: no AudioController, the music volume is left as it is";

    // Settings of the scene, set before the component is created.
    engine::Toggle* ttsToggle = nullptr;
    engine::Slider* ttsSlider = nullptr;
    engine::Slider* musicSlider = nullptr;
    engine::Slider* sfxSlider = nullptr;
    engine::Text* ttsValueText = nullptr;
    engine::Text* musicValueText = nullptr;
    engine::Text* sfxValueText = nullptr;

    // Sets up the music and effects sliders again; each call adds one more handler to each.
    void InitializeSliders();
    void ToggleTTS(bool isOn);
    void UpdateTTSValue(float value);
    void UpdateSFXValue(float value);
    void OnMusicValueSliderChanged(float value);

protected:
    void Awake() override;
    void Start() override;

private:
    // Without a sound controller the music slider still relabels; the missing controller is
    // logged once, not at every step of a drag.
    bool warnedNoAudio_ = false;
};
