/*
 * Declares two kinds of class-wide game state. The accessors go through the data store, where
 * components such as ShowTutorialStepVB listen at a path and then read the new value back here.
 * The inline fields are plain memory: assigning one notifies no listener, so a reader must look
 * again to notice a change. Each inline field is one object shared by the whole program, so its
 * value outlives the scene that set it.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BoardDimensions.h"
#include "BoardState.h"
#include "ConfigDataPaths.h"
#include "ConsentState.h"
#include "ControlsDataPaths.h"
#include "ControlsType.h"
#include "LevelDataPaths.h"
#include "LevelInfoVO.h"
#include "MusicDataPaths.h"
#include "OptionsMenu.h"
#include "SpotData.h"
#include "SpotStateGrid.h"
#include "TutorialDataPaths.h"
#include "TutorialSteps.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

// Declarations are enough here, because these types appear below only inside Ref and shared_ptr.
// Code that uses their members includes the full header, as TutorialManager.cpp does for
// TutorialController.
class GameController;
class GameScreen;
class TutorialController;
struct SoundClip;

// The game's state in the default store, reached through typed accessors, plus the
// class-wide tuning values and the slots in which scene components register. The component
// itself does the start-up work when it is created: platform flags, the control type, the
// stored settings, the start score and full volumes.
class Vars : public engine::Behaviour {
public:
    // ---- typed accessors ----------------------------------------------------------------
    static bool TutorialComplete();
    static std::shared_ptr<std::vector<std::string>> TutorialSteps();
    static void SetTutorialSteps(const std::shared_ptr<std::vector<std::string>>& steps);
    // Inside this class the plain name TutorialSteps means the accessor above, so the enum has to
    // be written with a leading `::`.
    static ::TutorialSteps CurrentTutorialStep();
    // The step's listeners are registered at the store path, not with this class. They take no
    // argument and read the step back through CurrentTutorialStep().
    static void SetCurrentTutorialStep(::TutorialSteps step);
    static bool PostTutorialSelect();
    static void SetPostTutorialSelect(bool sent);
    static bool PostTutorialReveal();
    static void SetPostTutorialReveal(bool sent);
    static bool PostTutorialSpin();
    static void SetPostTutorialSpin(bool sent);
    // May be null or shorter than a reader expects. TutorialBehaviours::LateUpdate tests both
    // before it takes the colour at index 2.
    static std::shared_ptr<std::vector<engine::Color>> colorsList();
    static void SetColorsList(const std::shared_ptr<std::vector<engine::Color>>& palette);
    static engine::Color colorSelected();
    static void SetColorSelected(const engine::Color& color);
    static int Score();
    static void SetScore(int score);
    static std::string mode();
    static void SetMode(const std::string& mode);
    // AddThemeToContainer reads this once, at its start, to choose its button templates. A later
    // change does not replace buttons already made.
    static bool IsMobile();
    static void SetIsMobile(bool mobile);
    static bool DevBuild();
    static void SetDevBuild(bool devBuild);
    static bool MusicDisabled();
    static void SetMusicDisabled(bool disabled);
    static std::string MusicID();
    static void SetMusicID(const std::string& id);
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static float SfxVolume();
    static void SetSfxVolume(float volume);
    static bool SfxDisabled();
    static void SetSfxDisabled(bool disabled);
    static ::ConsentState ConsentGiven();
    static void SetConsentGiven(::ConsentState consent);
    static std::string UserID();
    static void SetUserID(const std::string& id);
    static bool HapticsDisabled();
    static void SetHapticsDisabled(bool disabled);
    // Returned by value, so a caller that keeps the pointer keeps that board alive even after
    // SetBoard() has stored another one.
    static std::shared_ptr<BoardState> Board();
    static void SetBoard(const std::shared_ptr<BoardState>& board);
    static std::shared_ptr<SpotStateGrid> SpotStates();
    static void SetSpotStates(const std::shared_ptr<SpotStateGrid>& states);
    // Has no matching setter in this class, so the selected spot can be read here but not
    // replaced.
    static std::shared_ptr<SpotData> SelectedSpot();
    static engine::Rect RevealBounds();
    static void SetRevealBounds(const engine::Rect& bounds);
    // The zero point of the game clock: with 12.5 stored and the engine at 20, GameCurrentTime()
    // gives 7.5. The type is double; a float past 32768 seconds could move only in steps of about
    // 0.004.
    static double GameStartTime();
    static void SetGameStartTime(double time);
    static ControlsType Controls();
    static void SetControls(ControlsType controls);
    // Seconds of game time: the engine's time since start-up minus GameStartTime.
    static double GameCurrentTime();
    // HideIfNewUser asks this once, at its start, and does not follow later changes.
    static bool IsNewUser();
    // Level number -> entry; nothing in the game fills it.
    static std::shared_ptr<std::map<int, std::shared_ptr<LevelInfoVO>>> LevelList();
    static void SetLevelList(
        const std::shared_ptr<std::map<int, std::shared_ptr<LevelInfoVO>>>& levels);
    // The accessor shares its name with the struct, so the type needs the leading `::` in both
    // declarations.
    static ::BoardDimensions BoardDimensions();
    static void SetBoardDimensions(const ::BoardDimensions& dimensions);
    // The entry of the level in play. The write expands it into "level.info.<member>" in one
    // batch of notifications, replacing what the previous entry left there.
    static std::shared_ptr<LevelInfoVO> LevelInfo();
    static void SetLevelInfo(const std::shared_ptr<LevelInfoVO>& info);
    static bool IsOptionsOpen();
    static void SetIsOptionsOpen(bool open);
    // Named like the enum it returns; within the class the type is reachable only as
    // `::OptionsMenu`.
    static ::OptionsMenu OptionsMenu();
    static void SetOptionsMenu(::OptionsMenu menu);
    static std::string Theme();
    static void SetTheme(const std::string& theme);

    // ---- platform tests -----------------------------------------------------------------
    static bool IsMobilePlatform();
    // Running inside an editor of the engine; this engine has none.
    static bool IsDevBuild();

    // ---- class-wide values, in declaration order ----------------------------------------
    // The persisted paths, in the order they are registered.
    static inline const std::vector<std::string> StoredVariables = {
        MusicDataPaths::MUSIC_DISABLED,
        MusicDataPaths::SFX_DISABLED,
        MusicDataPaths::MUSIC_VOLUME,
        MusicDataPaths::SFX_VOLUME,
        ConfigDataPaths::CONSENT_GIVEN,
        ConfigDataPaths::USER_ID,
        ControlsDataPaths::HAPTICS_DISABLED,
        TutorialDataPaths::CURRENT_STEP,
        TutorialDataPaths::POST_TUTORIAL_SELECT,
        TutorialDataPaths::POST_TUTORIAL_REVEAL,
        TutorialDataPaths::POST_TUTORIAL_SPIN,
        LevelDataPaths::INFO,
        LevelDataPaths::LEVEL_PROGRESS,
        LevelDataPaths::LEVEL_PROGRESS_ID};
    // Null until a clip is assigned.
    static inline std::shared_ptr<SoundClip> audioSource;
    static inline std::vector<std::string> colors = {"Blue", "Yellow", "Green", "Red", "Orange"};
    // Each entry starts with a colour name, followed by a colon and its hex value. The first five
    // names follow the order of `colors`, so index 0 is Blue and index 4 is Orange in both lists;
    // the last four have no counterpart there. Keep the shared part in step when adding a colour.
    static inline std::vector<std::string> colors_hex = {
        "Blue:#00D9FF:", "Yellow:#FFFE00", "Green:#12FF00", "Red:#E00000",  "Orange:#FF8700",
        "Black:#000000", "Pink:#FC88FF",   "Aqua:#99FFFF",  "White:#FFFFFF"};
    static inline std::string colorPickerColorsLoadStyle = "levelCode";
    static inline int colorPickerColorIndex = 0;
    static inline int colorPickerColorCodeListCount = 0;
    static inline int debug_keys = 1;
    static inline int debug_ringCountStart = 0;
    // An empty reference until a controller is put here, so test it before use.
    static inline engine::Ref<GameController> GameCode;
    static inline int guessStart = 10;
    // Starts at 0, not at `guessStart`: the two are independent fields, and changing one leaves
    // the other as it was.
    static inline int guessRemaining = 0;
    // Null until a map is assigned, which is different from an empty map.
    static inline std::shared_ptr<std::map<std::string, std::string>> JsonParsed;
    static inline int scoreHigh = 0;
    static inline int spotCanSelect = 0;
    static inline float spotOutlineTweenTime = 0.1f;
    static inline int spotsTweenIndex = 0;
    static inline int spotOnActivateShowEmpty = 1;
    static inline int spotsColoredCount = 0;
    static inline float spotSize = 0.9f;
    static inline int scriptOrder = 1;
    static inline float timeElapsed = 0;
    static inline float timeElapsedSeconds = 0;
    static inline float timeElapsedSecondsCheck = 0;
    static inline std::string timeElapsedText;
    static inline int timeElapsedLoseMinutes = 0;
    static inline int timeElapsedLoseSeconds = 20;
    static inline bool timedGame = false;
    static inline int Level = 1;
    // By default this is below `Level` (0 against 1), so comparing the two tells nothing until
    // this one is set.
    static inline int LevelFinal = 0;
    static inline std::string LevelCode;
    static inline std::string LevelCodeTEST;
    static inline int LevelCreatorEnabled = 0;
    // Separate from `matrixXSize` and `matrixYSize` below, with a default of 5 by 5 against their
    // 19 by 11.
    static inline int LevelCreator_MatrixXSize = 5;
    static inline int LevelCreator_MatrixYSize = 5;
    static inline int matrixXSize = 19;
    static inline int matrixYSize = 11;
    static inline float matrixObjScale = 0.65f;
    // Starts equal to `matrixObjScale`, so a first comparison of the two finds no difference.
    // Change both literals together to keep that.
    static inline float matrixObjScale_Last = 0.65f;
    static inline float matrixObjScale_LevelCode = 0;
    static inline engine::Ref<engine::GameObject> matrixObjs;
    static inline engine::Ref<GameScreen> modeCode;
    static inline std::shared_ptr<std::vector<std::string>> modeArray;
    static inline int guesses_Mistaken = 0;
    static inline int mouse_DoubleClickCheck = 0;
    static inline int tockRadioPlaying = 1;
    static inline int tockRadioSoundOn = 0;
    // This colour and the next start with all components zero, so they are equal until they are
    // set.
    static inline engine::Color btnTockRadio_color_on{0, 0, 0, 0};
    static inline engine::Color btnTockRadio_color_off{0, 0, 0, 0};
    // Filled by TutorialController::Awake and read by TutorialManager::TutorialCompleted, which
    // skips the scene's part of the ending when the reference is empty.
    static inline engine::Ref<TutorialController> tutorialCode;
    static inline std::string tutorialMode = "colorPicker";
    static inline float winPopup_trigger_timer = 4.0f;
    static inline int winPopup_FadeLayer_enabled = 1;
    static inline bool isZoomInButton = false;
    static inline bool isZoomedOut = false;
    // TutorialController::End clears this, which also keeps it from closing the tip twice. It is
    // not a stored path, so it is true again at the next launch.
    static inline bool showColorPickerTutorialTip = true;

protected:
    // Has to run before code that depends on the platform flags, such as
    // AddThemeToContainer::Start, which reads IsMobile() only once.
    void Awake() override;
};
