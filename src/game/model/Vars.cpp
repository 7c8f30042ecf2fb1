/*
 * Gives typed access to game, settings and interface values held in the shared data store. Most
 * accessors are thin pairs over Read and Write with a fixed path, so a value written through Vars
 * can be seen by anything else that reads or listens at that path. A few getters derive their
 * answer instead, such as TutorialComplete from the current step and GameCurrentTime from the
 * start time. Awake sets the starting values and registers the mirrors that load saved settings,
 * so it has to run before code that relies on either.
 */
#include "Vars.h"

#include "EnvDataPaths.h"
#include "RuntimeGameDataPaths.h"
#include "StoredMath.h"
#include "StoredVariable.h"
#include "UIDataPaths.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

// T must be a type the store can hold, which for engine and game types means a ValueTraits or
// EnumInfo description.
template <class T>
T Read(const char* path) {
    return Skein::DataStore::Instance().Get<T>(path);
}

// T is deduced from the argument, so a setter's parameter type decides what type is stored. It
// should match the type its getter asks Read for.
template <class T>
void Write(const char* path, const T& value) {
    Skein::DataStore::Instance().Set(path, value);
}

}  // namespace

bool Vars::TutorialComplete() {
    // The leading :: is needed because the member function TutorialSteps hides the enum of the
    // same name inside Vars.
    return CurrentTutorialStep() == ::TutorialSteps::complete;
}
bool Vars::IsNewUser() {
    // Follows the tutorial step alone: a player counts as new at every step before complete.
    return !TutorialComplete();
}

std::shared_ptr<std::vector<std::string>> Vars::TutorialSteps() {
    // This is the list of step texts, separate from the enum value kept at CURRENT_STEP.
    return Read<std::shared_ptr<std::vector<std::string>>>(TutorialDataPaths::STEPS);
}
void Vars::SetTutorialSteps(const std::shared_ptr<std::vector<std::string>>& steps) {
    Write(TutorialDataPaths::STEPS, steps);
}
::TutorialSteps Vars::CurrentTutorialStep() {
    // With nothing stored this reads as selectcolor, so a first run starts at the first step.
    return Read<::TutorialSteps>(TutorialDataPaths::CURRENT_STEP);
}
void Vars::SetCurrentTutorialStep(::TutorialSteps step) {
    Write(TutorialDataPaths::CURRENT_STEP, step);
}
bool Vars::PostTutorialSelect() {
    return Read<bool>(TutorialDataPaths::POST_TUTORIAL_SELECT);
}
void Vars::SetPostTutorialSelect(bool sent) {
    Write(TutorialDataPaths::POST_TUTORIAL_SELECT, sent);
}
bool Vars::PostTutorialReveal() {
    return Read<bool>(TutorialDataPaths::POST_TUTORIAL_REVEAL);
}
void Vars::SetPostTutorialReveal(bool sent) {
    Write(TutorialDataPaths::POST_TUTORIAL_REVEAL, sent);
}
bool Vars::PostTutorialSpin() {
    return Read<bool>(TutorialDataPaths::POST_TUTORIAL_SPIN);
}
void Vars::SetPostTutorialSpin(bool sent) {
    Write(TutorialDataPaths::POST_TUTORIAL_SPIN, sent);
}

std::shared_ptr<std::vector<engine::Color>> Vars::colorsList() {
    // The caller gets a pointer to the list, not a copy of the colours, so editing the list
    // through it affects everyone who holds it.
    return Read<std::shared_ptr<std::vector<engine::Color>>>(RuntimeGameDataPaths::COLOR_LIST);
}
void Vars::SetColorsList(const std::shared_ptr<std::vector<engine::Color>>& palette) {
    Write(RuntimeGameDataPaths::COLOR_LIST, palette);
}
engine::Color Vars::colorSelected() {
    return Read<engine::Color>(RuntimeGameDataPaths::COLOR_SELECTED);
}
void Vars::SetColorSelected(const engine::Color& color) {
    Write(RuntimeGameDataPaths::COLOR_SELECTED, color);
}
int Vars::Score() {
    return Read<int>(RuntimeGameDataPaths::SCORE);
}
void Vars::SetScore(int score) {
    Write(RuntimeGameDataPaths::SCORE, score);
}
std::string Vars::mode() {
    return Read<std::string>(RuntimeGameDataPaths::MODE);
}
void Vars::SetMode(const std::string& mode) {
    Write(RuntimeGameDataPaths::MODE, mode);
}
bool Vars::IsMobile() {
    // Reads the stored flag, which SetIsMobile can change; IsMobilePlatform asks the engine
    // instead.
    return Read<bool>(EnvDataPaths::MOBILE);
}
void Vars::SetIsMobile(bool mobile) {
    Write(EnvDataPaths::MOBILE, mobile);
}
bool Vars::DevBuild() {
    return Read<bool>(EnvDataPaths::DEVELOPMENT_BUILD);
}
void Vars::SetDevBuild(bool devBuild) {
    Write(EnvDataPaths::DEVELOPMENT_BUILD, devBuild);
}

bool Vars::MusicDisabled() {
    return Read<bool>(MusicDataPaths::MUSIC_DISABLED);
}
void Vars::SetMusicDisabled(bool disabled) {
    Write(MusicDataPaths::MUSIC_DISABLED, disabled);
}
std::string Vars::MusicID() {
    return Read<std::string>(MusicDataPaths::MUSIC_ID);
}
void Vars::SetMusicID(const std::string& id) {
    Write(MusicDataPaths::MUSIC_ID, id);
}
float Vars::MusicVolume() {
    return Read<float>(MusicDataPaths::MUSIC_VOLUME);
}
void Vars::SetMusicVolume(float volume) {
    Write(MusicDataPaths::MUSIC_VOLUME, volume);
}
float Vars::SfxVolume() {
    return Read<float>(MusicDataPaths::SFX_VOLUME);
}
void Vars::SetSfxVolume(float volume) {
    Write(MusicDataPaths::SFX_VOLUME, volume);
}
bool Vars::SfxDisabled() {
    return Read<bool>(MusicDataPaths::SFX_DISABLED);
}
void Vars::SetSfxDisabled(bool disabled) {
    Write(MusicDataPaths::SFX_DISABLED, disabled);
}

::ConsentState Vars::ConsentGiven() {
    return Read<::ConsentState>(ConfigDataPaths::CONSENT_GIVEN);
}
void Vars::SetConsentGiven(::ConsentState consent) {
    Write(ConfigDataPaths::CONSENT_GIVEN, consent);
}
std::string Vars::UserID() {
    return Read<std::string>(ConfigDataPaths::USER_ID);
}
void Vars::SetUserID(const std::string& id) {
    Write(ConfigDataPaths::USER_ID, id);
}
bool Vars::HapticsDisabled() {
    return Read<bool>(ControlsDataPaths::HAPTICS_DISABLED);
}
void Vars::SetHapticsDisabled(bool disabled) {
    Write(ControlsDataPaths::HAPTICS_DISABLED, disabled);
}

std::shared_ptr<BoardState> Vars::Board() {
    return Read<std::shared_ptr<BoardState>>(RuntimeGameDataPaths::BOARD);
}
void Vars::SetBoard(const std::shared_ptr<BoardState>& board) {
    Write(RuntimeGameDataPaths::BOARD, board);
}
std::shared_ptr<SpotStateGrid> Vars::SpotStates() {
    return Read<std::shared_ptr<SpotStateGrid>>(RuntimeGameDataPaths::SPOT_STATES);
}
void Vars::SetSpotStates(const std::shared_ptr<SpotStateGrid>& states) {
    // After states are changed in place, the same grid is passed here again so that listeners hear
    // of it.
    Write(RuntimeGameDataPaths::SPOT_STATES, states);
}
std::shared_ptr<SpotData> Vars::SelectedSpot() {
    return Read<std::shared_ptr<SpotData>>(RuntimeGameDataPaths::SELECTED_SPOT);
}
engine::Rect Vars::RevealBounds() {
    return Read<engine::Rect>(RuntimeGameDataPaths::REVEAL_BOUNDS);
}
void Vars::SetRevealBounds(const engine::Rect& bounds) {
    Write(RuntimeGameDataPaths::REVEAL_BOUNDS, bounds);
}
double Vars::GameStartTime() {
    return Read<double>(RuntimeGameDataPaths::START_TIME);
}
void Vars::SetGameStartTime(double time) {
    Write(RuntimeGameDataPaths::START_TIME, time);
}
ControlsType Vars::Controls() {
    return Read<ControlsType>(ControlsDataPaths::CONTROLS_TYPE);
}
void Vars::SetControls(ControlsType controls) {
    Write(ControlsDataPaths::CONTROLS_TYPE, controls);
}
double Vars::GameCurrentTime() {
    // Recomputed on each call from the engine's clock: a start time of 120 and a clock at 130.5
    // give 10.5. A new level therefore needs its start time set before this is used.
    return engine::Time::time() - GameStartTime();
}

std::shared_ptr<std::map<int, std::shared_ptr<LevelInfoVO>>> Vars::LevelList() {
    // Being a std::map, the list is walked in ascending key order, whatever order the levels were
    // added in.
    return Read<std::shared_ptr<std::map<int, std::shared_ptr<LevelInfoVO>>>>(
        RuntimeGameDataPaths::LEVEL_LIST);
}
void Vars::SetLevelList(
    const std::shared_ptr<std::map<int, std::shared_ptr<LevelInfoVO>>>& levels) {
    Write(RuntimeGameDataPaths::LEVEL_LIST, levels);
}
::BoardDimensions Vars::BoardDimensions() {
    return Read<::BoardDimensions>(RuntimeGameDataPaths::DIMENSIONS);
}
void Vars::SetBoardDimensions(const ::BoardDimensions& dimensions) {
    Write(RuntimeGameDataPaths::DIMENSIONS, dimensions);
}
std::shared_ptr<LevelInfoVO> Vars::LevelInfo() {
    return Read<std::shared_ptr<LevelInfoVO>>(LevelDataPaths::INFO);
}
void Vars::SetLevelInfo(const std::shared_ptr<LevelInfoVO>& info) {
    // Does not go through Write, because the entry's fields must also appear as child paths such
    // as "level.info.Number" for views to bind to.
    Skein::DataStore::Instance().SetAndExpand(LevelDataPaths::INFO, info, false, -1);
}
bool Vars::IsOptionsOpen() {
    return Read<bool>(UIDataPaths::OPTIONS_OPEN);
}
void Vars::SetIsOptionsOpen(bool open) {
    Write(UIDataPaths::OPTIONS_OPEN, open);
}
::OptionsMenu Vars::OptionsMenu() {
    return Read<::OptionsMenu>(UIDataPaths::OPTIONS_MENU);
}
void Vars::SetOptionsMenu(::OptionsMenu menu) {
    Write(UIDataPaths::OPTIONS_MENU, menu);
}
std::string Vars::Theme() {
    return Read<std::string>(UIDataPaths::THEME);
}
void Vars::SetTheme(const std::string& theme) {
    Write(UIDataPaths::THEME, theme);
}

bool Vars::IsMobilePlatform() {
    // Only iPhone and Android count as mobile; every other platform value gives false.
    const engine::RuntimePlatform platform = engine::Services::Application().Platform();
    return platform == engine::RuntimePlatform::IPhone ||
           platform == engine::RuntimePlatform::Android;
}

bool Vars::IsDevBuild() {
    // A constant, which Awake stores at the start; DevBuild then reads the stored flag rather than
    // calling this.
    return false;
}

// The order matters: defaults come first, then the saved settings, then the values that must hold
// at every start whatever was saved.
void Vars::Awake() {
    SetIsMobile(IsMobilePlatform());
    SetDevBuild(IsDevBuild());
    // An empty list rather than a null pointer, so readers can walk the palette before a level has
    // filled it.
    SetColorsList(std::make_shared<std::vector<engine::Color>>());
    modeArray = std::make_shared<std::vector<std::string>>();
    // Written before the loop below, so if this path is among StoredVariables the text loaded
    // there replaces Mouse.
    SetControls(ControlsType::Mouse);
    for (const std::string& path : StoredVariables) {
        // A path without a saved text is loaded as "". Running Awake again would not add second
        // mirrors: Register refuses a known path and logs an error.
        StoredVariable::Register(path, "");
    }
    // Comes after the loop, so the score starts at 100 even if a saved one was loaded.
    SetScore(100);
    if (IsMobilePlatform()) {
        SetIsMobile(true);
    }
    // After the saved values were loaded: every start begins at full volume.
    SetSfxVolume(1);
    SetMusicVolume(1);
}
