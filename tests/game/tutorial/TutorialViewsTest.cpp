/*
 * Runs the tutorial's scene objects frame by frame and checks what the player would see at each
 * step. A test builds the scene at a step, writes a new step or a selected colour to Vars, lets a
 * frame pass and then looks at the active flags, the volume's vignette and the current step.
 * Control also runs the other way: picking a colour or pressing a step button completes a step,
 * which changes the same value in Vars that the views follow.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "RulesTestSupport.h"
#include "engine/render/PostProcessVolume.h"
#include "game/tutorial/CompleteTutorialStep.h"
#include "game/tutorial/HideIfNewUser.h"
#include "game/tutorial/ShowTutorialStepVB.h"
#include "game/tutorial/TutorialBehaviours.h"

namespace {

using engine::GameObject;

// Build creates the overlays in this order, so overlays[i] belongs to kSteps[i]; overlays[2] is
// the one for clickspot.
constexpr std::array kSteps{TutorialSteps::selectcolor, TutorialSteps::startingpoint,
                            TutorialSteps::clickspot, TutorialSteps::spotsdiscovered,
                            TutorialSteps::complete};
// Differs from the starting point's vignette in all three fields, so a field left unchanged or not
// restored shows up.
const engine::Vignette kAuthored{.intensity = 0.45f, .smoothness = 0.2f, .rounded = false};

// The game scene's tutorial: one overlay per step, the fade layer and the scene's volume
// with its authored vignette, built before the first frame at the step `start`.
class TutorialViews : public Rules::RulesTest {
protected:
    // The step is set before any object exists, because what the views do at start-up depends on
    // it. With withVignette false the volume's optional vignette stays empty.
    void Build(TutorialSteps start, bool withVignette = true) {
        Vars::SetCurrentTutorialStep(start);
        fade = GameObject::Create("Fade");
        volume = GameObject::Create("Volume")->AddComponent<engine::PostProcessVolume>();
        if (withVignette) {
            volume->vignette = kAuthored;
        }
        // Between this call and EndConstruction the components get their fields, so the steps, the
        // fade and the volume are in place before the first frame.
        engine::World::Instance().BeginConstruction();
        for (const TutorialSteps step : kSteps) {
            GameObject* overlay = GameObject::Create("Overlay");
            overlay->AddComponent<ShowTutorialStepVB>()->tutorialStep = step;
            overlays.push_back(overlay);
        }
        visuals = GameObject::Create("Visuals")->AddComponent<TutorialBehaviours>();
        visuals->layerFade = fade;
        visuals->volume = volume;
        engine::World::Instance().EndConstruction();
        Frame();
    }

    void GoTo(TutorialSteps step) {
        Vars::SetCurrentTutorialStep(step);
        Frame();
    }

    static void ExpectVignette(const engine::Vignette& shown, const engine::Vignette& expected) {
        EXPECT_FLOAT_EQ(shown.intensity, expected.intensity);
        EXPECT_FLOAT_EQ(shown.smoothness, expected.smoothness);
        EXPECT_EQ(shown.rounded, expected.rounded);
    }

    GameObject* fade = nullptr;
    engine::PostProcessVolume* volume = nullptr;
    std::vector<GameObject*> overlays;
    TutorialBehaviours* visuals = nullptr;
};

TEST_F(TutorialViews, EachStepShowsItsOverlayTheFadeAndTheVignetteOfThatStep) {
    const engine::Vignette startingPoint{.intensity = 0.3f, .smoothness = 0.3f, .rounded = true};
    struct Row {
        TutorialSteps step;
        bool fadeShown;
        engine::Vignette vignette;
    };
    // The fade belongs to the first step alone. The vignette changes for startingpoint and must
    // return to the authored values at the step after it.
    const std::vector<Row> rows{
        {TutorialSteps::selectcolor, true, kAuthored},
        {TutorialSteps::startingpoint, false, startingPoint},
        {TutorialSteps::clickspot, false, kAuthored},
        {TutorialSteps::spotsdiscovered, false, kAuthored},
        {TutorialSteps::complete, false, kAuthored},
    };
    Build(TutorialSteps::selectcolor);
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.step));
        GoTo(row.step);
        for (std::size_t i = 0; i < kSteps.size(); ++i) {
            EXPECT_EQ(overlays[i]->activeSelf(), kSteps[i] == row.step) << "overlay " << i;
        }
        EXPECT_EQ(fade->activeSelf(), row.fadeShown);
        ExpectVignette(*volume->vignette, row.vignette);
    }
    // The component sits on the very overlay it hides, so it must still learn of a new step while
    // its object is inactive.
    GoTo(TutorialSteps::clickspot);
    EXPECT_TRUE(overlays[2]->activeSelf()) << "a hidden overlay comes back with its step";
}

// The vignette changes on entering startingpoint from another step, as the test above shows. A
// scene that begins there has no such change, so the authored values stay, and leaving the step
// must not disturb them either.
TEST_F(TutorialViews, ASceneStartingAtTheStartingPointKeepsItsAuthoredVignette) {
    Build(TutorialSteps::startingpoint);
    EXPECT_FALSE(fade->activeSelf());
    ExpectVignette(*volume->vignette, kAuthored);
    GoTo(TutorialSteps::clickspot);
    ExpectVignette(*volume->vignette, kAuthored);
}

TEST_F(TutorialViews, WithoutAVignetteOnlyTheFadeChanges) {
    Build(TutorialSteps::selectcolor, false);
    GoTo(TutorialSteps::startingpoint);
    EXPECT_FALSE(fade->activeSelf());
    // Entering this step would normally set a vignette; a volume that has none must not be given
    // one.
    EXPECT_FALSE(volume->vignette.has_value());
    EXPECT_EQ(visuals->vignette(), nullptr);
    GoTo(TutorialSteps::clickspot);
    EXPECT_FALSE(volume->vignette.has_value());
}

TEST_F(TutorialViews, PickingThePalettesThirdColourCompletesTheStartingPointStepOnly) {
    const engine::Color third{0.2f, 0.6f, 0.4f, 1};
    Vars::SetColorsList(std::make_shared<std::vector<engine::Color>>(
        std::vector<engine::Color>{{1, 0, 0, 1}, {0, 0, 1, 1}, third}));
    Build(TutorialSteps::selectcolor);
    // The colour stays selected from here on, so the step alone decides whether it counts.
    Vars::SetColorSelected(third);
    Frame();
    EXPECT_EQ(Vars::CurrentTutorialStep(), TutorialSteps::selectcolor) << "not its step";

    // The step is set to startingpoint and completed within the same frame, so it already reads
    // clickspot when GoTo returns.
    GoTo(TutorialSteps::startingpoint);
    EXPECT_EQ(Vars::CurrentTutorialStep(), TutorialSteps::clickspot)
        << "in that frame's late update";
    Frame();
    EXPECT_EQ(Vars::CurrentTutorialStep(), TutorialSteps::clickspot) << "once";

    // Back at the right step but with the palette's first colour selected, nothing is completed.
    Vars::SetColorSelected({1, 0, 0, 1});
    GoTo(TutorialSteps::startingpoint);
    EXPECT_EQ(Vars::CurrentTutorialStep(), TutorialSteps::startingpoint) << "another colour";
}

// Two colours leave no third one to compare with. Three frames pass at the step, one in Build and
// two here, yet a single warning is logged.
TEST_F(TutorialViews, APaletteWithoutAThirdColourWarnsOnceAndCompletesNothing) {
    Vars::SetColorsList(std::make_shared<std::vector<engine::Color>>(
        std::vector<engine::Color>{{1, 0, 0, 1}, {0, 0, 1, 1}}));
    Build(TutorialSteps::startingpoint);
    Frame();
    Frame();
    EXPECT_EQ(Vars::CurrentTutorialStep(), TutorialSteps::startingpoint);
    EXPECT_EQ(console->Count(engine::LogLevel::Warning), 1);
}

TEST_F(TutorialViews, ObjectsHiddenFromNewPlayersStayHiddenForTheSceneAndAStepButtonCompletes) {
    // A player at clickspot is new and loses the menu; one at complete keeps it.
    for (const TutorialSteps start : {TutorialSteps::clickspot, TutorialSteps::complete}) {
        Vars::SetCurrentTutorialStep(start);
        GameObject* levelMenu = GameObject::Create("LevelMenu");
        levelMenu->AddComponent<HideIfNewUser>();
        auto* button = GameObject::Create("GotIt")->AddComponent<CompleteTutorialStep>();
        button->tutorialStep = TutorialSteps::clickspot;
        Frame();
        EXPECT_EQ(levelMenu->activeSelf(), start == TutorialSteps::complete);
        // At clickspot the button's step is the current one and moves on to spotsdiscovered. At
        // complete it is not, so the press changes nothing.
        button->StepComplete();
        EXPECT_EQ(Vars::CurrentTutorialStep(), start == TutorialSteps::clickspot
                                                   ? TutorialSteps::spotsdiscovered
                                                   : TutorialSteps::complete);
        // In the first pass the player stops being new here, yet the menu stays hidden, because
        // the component does not look at the step again.
        Vars::SetCurrentTutorialStep(TutorialSteps::complete);
        Frame();
        EXPECT_EQ(levelMenu->activeSelf(), start == TutorialSteps::complete) << "checked once";
    }
}

}  // namespace
