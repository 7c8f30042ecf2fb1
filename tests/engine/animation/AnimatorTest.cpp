/*
 * Drives Animators frame by frame and checks the state, state time, written transform or colour,
 * and clip ends raised. The fixture's MakeAnimator records the ends in `ended`; tests add states,
 * transitions or a registered controller, then call Frame with steps that hit the clips' keys
 * exactly. Together they fix the order inside an update: a trigger is taken before time advances,
 * and at a clip's end the handlers run before the end transition is followed. Several tests build
 * one animator per table row and leave the earlier ones in the world, still updating beside the
 * new one.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr double kFrame = 0.125;  // exact in binary: frames land on the clips' keys

using Interpolation = AnimationCurve::Interpolation;

// The reveal's kind of pop: from nothing up to 1.2 at a quarter second, settling at 1.
std::shared_ptr<AnimationClip> Pop() {
    auto clip = std::make_shared<AnimationClip>("pop", 0.5f);
    clip->SetScaleCurve(AnimationCurve({{0, 0}, {0.25f, 1.2f}, {0.5f, 1}}, Interpolation::Linear));
    return clip;
}

// Rises one unit in half a second, again and again.
std::shared_ptr<AnimationClip> Bob() {
    // The last argument makes the clip loop. One eighth-second frame raises y by 0.125 / 0.5 =
    // 0.25.
    auto clip = std::make_shared<AnimationClip>("bob", 0.5f, true);
    clip->SetCurve(AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 0.5f, 1));
    return clip;
}

// Plays once from scale 1 to 0. As the leaving or ending state it has no loop, so it does raise an
// end.
std::shared_ptr<AnimationClip> Shrink() {
    auto clip = std::make_shared<AnimationClip>("shrink", 0.5f);
    clip->SetScaleCurve(AnimationCurve::Linear(0, 1, 0.5f, 0));
    return clip;
}

class AnimatorTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Frame(kFrame);  // the engine's first frame takes no time
    }

    // An animator on a new active object, recording the clip ends into `ended`.
    Animator* MakeAnimator(GameObject* object = GameObject::Create("effect")) {
        auto* animator = object->AddComponent<Animator>();
        animator->clipEnded.Add([this](const std::string& clip) { ended.push_back(clip); });
        return animator;
    }

    static Vector3 ScaleOf(const Animator* animator) { return animator->transform().localScale(); }
    static float PositionYOf(const Animator* animator) {
        return animator->transform().localPosition().y;
    }

    // Shared by all animators a test makes, in the order their clips end. Tests that loop over
    // cases and check it clear it at the start of each round.
    std::vector<std::string> ended;
};

TEST_F(AnimatorTest, EnablingShowsTheDefaultStatesFirstFrameAtOnceThenPlaysToItsEndOnce) {
    Animator* animator = MakeAnimator();
    animator->AddState("pop", Pop());
    animator->AddState("bob", Bob());
    EXPECT_EQ(animator->currentState(), "pop");
    // No frame has run yet: adding the first state to an enabled animator enters it and writes its
    // values at time 0. The second state, added later, does not displace it.
    EXPECT_EQ(ScaleOf(animator), Vector3(0, 0, 0));

    // Sampled at 0.125, 0.25, 0.375 and 0.5 s. The fourth frame reaches the end, so `ended` grows
    // at index 3, and the two frames after it must neither move the scale nor raise the end again.
    const std::vector<float> expected{0.6f, 1.2f, 1.1f, 1, 1, 1};
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        Frame(kFrame);
        EXPECT_FLOAT_EQ(ScaleOf(animator).x, expected[frame]) << "frame " << frame;
        EXPECT_EQ(ScaleOf(animator).x, ScaleOf(animator).z) << "frame " << frame;
        EXPECT_EQ(ended.size(), frame >= 3 ? 1u : 0u) << "frame " << frame;
    }
    EXPECT_EQ(ended, std::vector<std::string>{"pop"});
    EXPECT_EQ(animator->currentState(), "pop") << "holds its end without an end transition";
    // Six frames make 0.75 s, but the time is held at the clip's length.
    EXPECT_EQ(animator->stateTime(), 0.5f);
}

TEST_F(AnimatorTest, AClipsEndLeadsToTheNextStateWhoseLoopWrapsAndNeverEnds) {
    Animator* animator = MakeAnimator();
    animator->AddState("pop", Pop());
    animator->AddState("bob", Bob());
    animator->AddEndTransition("pop", "bob");
    // Four frames reach 0.5 s exactly. The pop ends and bob is entered within that same update,
    // with no time left over to move it.
    for (int frame = 0; frame < 4; ++frame) {
        Frame(kFrame);
    }
    EXPECT_EQ(animator->currentState(), "bob");
    EXPECT_EQ(PositionYOf(animator), 0) << "entered at its start";
    EXPECT_EQ(ScaleOf(animator).x, 1) << "the pop's end frame stays";

    // 0.375 s frames on a 0.5 s loop: the time past the end carries into the next round.
    const std::vector<float> expected{0.75f, 0.5f, 0.25f, 0, 0.75f};
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        Frame(0.375);
        EXPECT_FLOAT_EQ(PositionYOf(animator), expected[frame]) << "frame " << frame;
    }
    // The loop has wrapped several times by now without adding an end of its own.
    EXPECT_EQ(ended, std::vector<std::string>{"pop"});
}

// A mascot's moves: it bobs until told to leave, then shrinks away.
class AnimatorControllers : public AnimatorTest {
protected:
    void SetUp() override {
        AnimatorTest::SetUp();
        auto mascot = std::make_shared<AnimatorController>("theme_animals");
        mascot->AddState("idle", Bob());
        mascot->AddState("leave", Shrink());
        // Reads as from, trigger, to. Both states have to be added first, because a transition
        // naming an unknown state is refused with a logged error.
        mascot->AddTransition("idle", "exit", "leave");
        AnimatorController::Register(mascot);
    }
    void TearDown() override {
        AnimatorController::ClearRegistered();
        AnimatorTest::TearDown();
    }
};

TEST_F(AnimatorControllers, ATakenControllerReplacesTheStatesAndStartsAtItsDefault) {
    Animator* animator = MakeAnimator();
    animator->AddState("pop", Pop());
    Frame(kFrame);
    animator->SetTrigger("exit");  // set before the swap: forgotten with the old states
    animator->SetController("theme_animals");
    EXPECT_EQ(animator->controllerName(), "theme_animals");
    EXPECT_EQ(animator->currentState(), "idle") << "entered at once while enabled";
    // If the earlier "exit" had survived the swap, this frame would take it and land in "leave".
    Frame(kFrame);
    EXPECT_EQ(animator->currentState(), "idle");
    // One frame into idle, 0.125 / 0.5 = 0.25: the frame spent in the pop does not count towards
    // the new state's time.
    EXPECT_FLOAT_EQ(PositionYOf(animator), 0.25f);
    animator->SetTrigger("exit");
    Frame(kFrame);
    EXPECT_EQ(animator->currentState(), "leave");

    // Each animator plays its own copy: states added to one are not the other's.
    Animator* other = MakeAnimator(GameObject::Create("other mascot", false));
    other->SetController("theme_animals");
    other->AddState("wave", Pop());
    other->gameObject().SetActive(true);
    EXPECT_EQ(other->currentState(), "idle") << "entered when enabled";
    Animator* third = MakeAnimator();
    third->SetController("theme_animals");
    // Cleared so that the count below belongs to the Play call alone.
    logger->errors.clear();
    // "wave" was added to the other animator's copy after it took the controller. If the copies
    // shared their states, this would succeed and log nothing.
    third->Play("wave");
    EXPECT_EQ(logger->errors.size(), 1u);
    EXPECT_EQ(third->currentState(), "idle");
}

TEST_F(AnimatorControllers, AnUnknownNameIsLoggedAndTheAnimatorPlaysOn) {
    Animator* animator = MakeAnimator();
    animator->AddState("pop", Pop());
    Frame(kFrame);
    animator->SetController("theme_food");
    ASSERT_EQ(logger->errors.size(), 1u);
    EXPECT_NE(logger->errors[0].find("theme_food"), std::string::npos) << logger->errors[0];
    EXPECT_EQ(animator->controllerName(), "");
    Frame(kFrame);
    EXPECT_EQ(animator->currentState(), "pop");
    // Two frames in, 0.25 s, gives 1.2. A failed swap that restarted the state would show 0.6
    // here.
    EXPECT_FLOAT_EQ(ScaleOf(animator).x, 1.2f) << "the play went on";
}

TEST_F(AnimatorControllers, ASwapAtAClipsEndDoesNotFollowTheOldEndTransition) {
    // A controller without states is valid to register and to take; it leaves the animator with an
    // empty state name.
    AnimatorController::Register(std::make_shared<AnimatorController>("empty"));
    Animator* animator = MakeAnimator();
    animator->AddState("pop", Pop());
    animator->AddState("bob", Bob());
    animator->AddEndTransition("pop", "bob");
    // Runs inside the update that ends the pop, before its end transition to bob is followed. The
    // states that transition refers to are gone when the handler returns.
    animator->clipEnded.Add([animator](const std::string&) { animator->SetController("empty"); });
    // The fourth frame ends the clip and swaps the controller; the fifth checks that updating with
    // no current state logs nothing.
    for (int frame = 0; frame < 5; ++frame) {
        Frame(kFrame);
    }
    EXPECT_EQ(animator->currentState(), "") << "the empty controller has no state to enter";
    EXPECT_TRUE(logger->errors.empty());
}

TEST_F(AnimatorTest, AClipWithoutALengthEndsAtTheFirstUpdateAndLoopedHoldsItsStart) {
    // Zero, negative and NaN all count as no length. NaN needs its own round because comparisons
    // such as length <= 0 are false for it.
    for (const float length : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(length);
        ended.clear();
        Animator* animator = MakeAnimator();
        animator->AddState("flash", std::make_shared<AnimationClip>("flash", length));
        auto held = Bob();
        // Overrides the half second Bob was built with, while its curve still has keys up to 0.5
        // s; y stays 0 because the state time does.
        held->length = length;
        animator->AddState("held", held);
        animator->AddEndTransition("flash", "held");
        // The first update ends "flash" and enters "held"; the second would move "held" if its
        // time could advance. Being looped, it raises no end, so `ended` keeps a single entry.
        Frame(kFrame);
        Frame(kFrame);
        EXPECT_EQ(ended, std::vector<std::string>{"flash"});
        EXPECT_EQ(animator->currentState(), "held");
        EXPECT_EQ(animator->stateTime(), 0);
        EXPECT_EQ(PositionYOf(animator), 0);
    }
}

TEST_F(AnimatorTest, TriggersLeadAlongTheCurrentStatesTransitionsAndAreUsedUp) {
    // One frame's worth of input: the triggers are set, then the resets applied, then Frame runs
    // once.
    struct Step {
        std::vector<std::string> set;
        std::vector<std::string> reset;
        const char* stateAfter;  // after the frame that follows
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // In the second case "hide" is set in idle, which has no use for it, and stays pending through
    // two frames. "reveal" then leads to pop, and the waiting "hide" leads on to shrink one update
    // later.
    const std::vector<Case> cases{
        {"a trigger leads on at the next update", {{{"reveal"}, {}, "pop"}, {{}, {}, "pop"}}},
        {"a trigger no transition of the state uses waits for one",
         {{{"hide"}, {}, "idle"}, {{}, {}, "idle"}, {{"reveal"}, {}, "pop"}, {{}, {}, "shrink"}}},
        {"a trigger set twice is used once",
         {{{"reveal", "reveal"}, {}, "pop"}, {{"hide"}, {}, "shrink"}, {{}, {}, "shrink"}}},
        {"a reset trigger is gone", {{{"reveal"}, {"reveal"}, "idle"}, {{}, {}, "idle"}}},
        {"one transition an update", {{{"reveal", "hide"}, {}, "pop"}, {{}, {}, "shrink"}}},
        {"an unknown trigger does nothing", {{{"jump"}, {}, "idle"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator* animator = MakeAnimator();
        // Loops, so idle is left by a trigger and not by its own end.
        auto idle = std::make_shared<AnimationClip>("idle", 1.0f, true);
        idle->SetScaleCurve(AnimationCurve::Constant(0, 1, 1));
        animator->AddState("idle", idle);
        animator->AddState("pop", Pop());
        animator->AddState("shrink", Shrink());
        animator->AddTransition("idle", "reveal", "pop");
        animator->AddTransition("pop", "hide", "shrink");
        // This way back exposes leftovers: in the case that sets "reveal" twice, a second stored
        // copy would carry shrink back to pop in the last step.
        animator->AddTransition("shrink", "reveal", "pop");
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            for (const std::string& trigger : c.steps[i].set) {
                animator->SetTrigger(trigger);
            }
            for (const std::string& trigger : c.steps[i].reset) {
                animator->ResetTrigger(trigger);
            }
            Frame(kFrame);
            EXPECT_EQ(animator->currentState(), c.steps[i].stateAfter) << "step " << i;
        }
    }

    // The state entered on a trigger plays the whole frame.
    Animator* animator = MakeAnimator();
    animator->AddState("bob", Bob());
    animator->AddState("pop", Pop());
    animator->AddTransition("bob", "reveal", "pop");
    Frame(kFrame);
    animator->SetTrigger("reveal");
    Frame(kFrame);
    // The trigger is taken before time advances, so pop gets the full 0.125 s and shows 0.6. Taken
    // afterwards, it would still stand at 0.
    EXPECT_EQ(animator->stateTime(), 0.125f);
    EXPECT_FLOAT_EQ(ScaleOf(animator).y, 0.6f);
}

TEST_F(AnimatorTest, PlayRestartsAStateAtItsFirstFrameAndItsEndIsRaisedAgain) {
    Animator* animator = MakeAnimator();
    animator->AddState("pop", Pop());
    animator->AddState("bob", Bob());
    Frame(kFrame);
    Frame(kFrame);
    EXPECT_FLOAT_EQ(ScaleOf(animator).x, 1.2f);

    // Cuts the first play at 0.25 s, halfway. Playing the current state again starts it over
    // instead of being ignored, and writes the first frame without waiting for an update.
    animator->Play("pop");
    EXPECT_EQ(ScaleOf(animator).x, 0) << "at once";
    EXPECT_EQ(animator->stateTime(), 0);
    // The restarted play ends at the fourth frame; the other two show that the held end is not
    // raised twice.
    for (int frame = 0; frame < 6; ++frame) {
        Frame(kFrame);
    }
    EXPECT_EQ(ended, std::vector<std::string>{"pop"}) << "the cut play did not end";

    animator->Play("bob");
    EXPECT_EQ(animator->currentState(), "bob");
    // Without a name, Play goes to the first state added, whichever one is current.
    animator->Play();
    EXPECT_EQ(animator->currentState(), "pop") << "the default state";
    for (int frame = 0; frame < 4; ++frame) {
        Frame(kFrame);
    }
    EXPECT_EQ(ended, (std::vector<std::string>{"pop", "pop"}));
}

TEST_F(AnimatorTest, AnAnimatorEnabledAgainStartsCleanInItsDefaultState) {
    // Switching off the object and switching off the component must have the same effect, so both
    // run through the same steps.
    const std::vector<std::pair<const char*, std::function<void(Animator&, bool)>>> ways{
        {"its object deactivated", [](Animator& a, bool on) { a.gameObject().SetActive(on); }},
        {"the animator disabled", [](Animator& a, bool on) { a.SetEnabled(on); }},
    };
    for (const auto& [name, turn] : ways) {
        SCOPED_TRACE(name);
        ended.clear();
        Animator* animator = MakeAnimator();
        animator->AddState("pop", Pop());
        animator->AddState("bob", Bob());
        animator->AddTransition("pop", "reveal", "bob");
        for (int frame = 0; frame < 4; ++frame) {
            Frame(kFrame);
        }
        // Set just before switching off, so no update gets to use it. Had it been kept, the first
        // frame after enabling would lead to bob.
        animator->SetTrigger("reveal");
        turn(*animator, false);
        Frame(kFrame);
        EXPECT_EQ(animator->currentState(), "pop") << "nothing moves while off";

        // Enabling enters the default state again from time 0 although the clip had already played
        // to its end, so the next four frames raise a second end.
        turn(*animator, true);
        EXPECT_EQ(animator->currentState(), "pop");
        EXPECT_EQ(animator->stateTime(), 0);
        EXPECT_EQ(ScaleOf(animator).x, 0) << "the first frame at once";
        for (int frame = 0; frame < 4; ++frame) {
            Frame(kFrame);
        }
        EXPECT_EQ(animator->currentState(), "pop") << "the trigger went with the disable";
        EXPECT_EQ(ended, (std::vector<std::string>{"pop", "pop"})) << "each play ends once";
    }
}

TEST_F(AnimatorTest, AStatePlayedWhileOffIsEnteredInsteadOfTheDefaultWhenEnabled) {
    // The effect's own view asks in its OnEnable, which may run before the animator's.
    struct View : Behaviour {
        Animator* animator = nullptr;
        void OnEnable() override {
            if (animator) {
                animator->Play("bob");
            }
        }
    };
    GameObject* object = GameObject::Create("pooled effect", false);
    auto* view = object->AddComponent<View>();
    Animator* animator = MakeAnimator(object);
    view->animator = animator;
    animator->AddState("pop", Pop());
    animator->AddState("bob", Bob());
    // Adding states to an animator on an inactive object enters none of them.
    EXPECT_EQ(animator->currentState(), "");

    object->SetActive(true);
    EXPECT_EQ(animator->currentState(), "bob");
    Frame(kFrame);
    EXPECT_EQ(PositionYOf(animator), 0.25f);

    object->SetActive(false);
    // Stops the view from asking again, so the second activation shows whether the first request
    // was still stored.
    view->animator = nullptr;
    object->SetActive(true);
    EXPECT_EQ(animator->currentState(), "pop") << "the request was used up";
}

TEST_F(AnimatorTest, ColourCurvesDriveTheGraphicElseTheSpriteElseTheMeshRenderersOwnMaterial) {
    const Color start{1, 0.5f, 0.75f, 1};
    // Red comes from the constant curve and alpha is 0.25 / 0.5 = 0.5; green and blue have no
    // curves and keep their start values.
    const Color expected{0.25f, 0.5f, 0.75f, 0.5f};  // a quarter second in
    auto fade = std::make_shared<AnimationClip>("fade", 0.5f);
    fade->SetCurve(AnimatedProperty::ColorR, AnimationCurve::Constant(0, 0.5f, 0.25f));
    fade->SetCurve(AnimatedProperty::ColorA, AnimationCurve::Linear(0, 0, 0.5f, 1));

    enum class Target { Graphic, Sprite, Mesh };
    struct Case {
        const char* name;
        std::vector<Target> on;  // the object's colour holders, in the order added
        Target driven;
    };
    // In the mixed cases the holder that should be driven is added last, so the choice cannot come
    // from being first on the object.
    const std::vector<Case> cases{
        {"a graphic", {Target::Graphic}, Target::Graphic},
        {"a sprite", {Target::Sprite}, Target::Sprite},
        {"a mesh", {Target::Mesh}, Target::Mesh},
        {"a mesh and a sprite", {Target::Mesh, Target::Sprite}, Target::Sprite},
        {"all three", {Target::Mesh, Target::Sprite, Target::Graphic}, Target::Graphic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::Create<RectTransform>(c.name);
        Graphic* graphic = nullptr;
        SpriteRenderer* sprite = nullptr;
        MeshRenderer* mesh = nullptr;
        // No shader is needed: the test reads and writes the stored colour property and draws
        // nothing.
        auto shared = std::make_shared<Material>(nullptr);
        shared->SetColor(Animator::kColorProperty, start);
        for (const Target target : c.on) {
            switch (target) {
                case Target::Graphic:
                    graphic = object->AddComponent<Graphic>();
                    graphic->color = start;
                    break;
                case Target::Sprite:
                    sprite = object->AddComponent<SpriteRenderer>();
                    sprite->color = start;
                    break;
                case Target::Mesh:
                    mesh = object->AddComponent<MeshRenderer>();
                    mesh->SetMaterial(shared);
                    break;
            }
        }
        MakeAnimator(object)->AddState("fade", fade);
        Frame(kFrame);
        Frame(kFrame);

        if (graphic) {
            EXPECT_EQ(graphic->color, c.driven == Target::Graphic ? expected : start);
        }
        if (sprite) {
            EXPECT_EQ(sprite->color, c.driven == Target::Sprite ? expected : start);
        }
        if (mesh) {
            // When the mesh is driven, its sharedMaterial points to a copy made for this renderer.
            // When a sprite or graphic takes the colour, it still points to the original.
            EXPECT_EQ(mesh->sharedMaterial->GetColor(Animator::kColorProperty),
                      c.driven == Target::Mesh ? expected : start);
            EXPECT_EQ(mesh->sharedMaterial != shared, c.driven == Target::Mesh)
                << "driven through its own copy";
        }
        EXPECT_EQ(shared->GetColor(Animator::kColorProperty), start) << "shared one untouched";
    }
}

TEST_F(AnimatorTest, OnlyWhatAClipHasCurvesForIsWritten) {
    GameObject* object = GameObject::Create("effect");
    object->transform().SetLocalPosition({1, 2, 3});
    object->transform().SetLocalScale({2, 2, 2});
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->color = {0.1f, 0.2f, 0.3f, 0.4f};
    auto stretch = std::make_shared<AnimationClip>("stretch", 1.0f);
    // Entering the state puts y at 1, and half a second later it is 1 + 0.5 × 2 = 2 again. The
    // equal scale below therefore shows y driven and x and z kept at 2.
    stretch->SetCurve(AnimatedProperty::LocalScaleY, AnimationCurve::Linear(0, 1, 1, 3));
    Animator* animator = MakeAnimator(object);
    animator->AddState("stretch", stretch);
    Frame(0.5);
    EXPECT_EQ(object->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(object->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(sprite->color, (Color{0.1f, 0.2f, 0.3f, 0.4f}));

    // No renderer at all: colour curves drive nothing, the rest still plays.
    auto fade = Pop();
    fade->SetCurve(AnimatedProperty::ColorA, AnimationCurve::Linear(0, 0, 0.5f, 1));
    Animator* bare = MakeAnimator();
    bare->AddState("fade", fade);
    Frame(kFrame);
    // The unusable alpha curve must not stop the scale curve: one frame in, it gives 0.6 as usual.
    EXPECT_FLOAT_EQ(ScaleOf(bare).x, 0.6f);
}

TEST_F(AnimatorTest, NamesOfUnknownStatesAndMissingClipsAreLoggedAndChangeNothing) {
    // Each misuse must log one error that names the object and leave the animator as it was.
    // Adding "pop" again, for instance, must not swap its clip for Bob.
    const std::vector<std::pair<const char*, std::function<void(Animator&)>>> misuses{
        {"play", [](Animator& a) { a.Play("jump"); }},
        {"transition from", [](Animator& a) { a.AddTransition("jump", "go", "pop"); }},
        {"transition to", [](Animator& a) { a.AddTransition("pop", "go", "jump"); }},
        {"end transition", [](Animator& a) { a.AddEndTransition("pop", "jump"); }},
        {"no clip", [](Animator& a) { a.AddState("empty", nullptr); }},
        {"a state again", [](Animator& a) { a.AddState("pop", Bob()); }},
    };
    for (const auto& [name, misuse] : misuses) {
        SCOPED_TRACE(name);
        logger->errors.clear();
        Animator* animator = MakeAnimator();
        animator->AddState("pop", Pop());
        animator->AddState("bob", Bob());
        Frame(kFrame);
        misuse(*animator);
        // Fires the trigger used by the refused transitions, so one that had been stored in spite
        // of its unknown state would show up in the next update.
        animator->SetTrigger("go");
        Frame(kFrame);
        // Stops the test when nothing was logged, since the next line reads the first entry.
        ASSERT_EQ(logger->errors.size(), 1u);
        EXPECT_NE(logger->errors[0].find("effect"), std::string::npos) << logger->errors[0];
        EXPECT_EQ(animator->currentState(), "pop");
        EXPECT_FLOAT_EQ(ScaleOf(animator).x, 1.2f) << "the play went on";
    }

    logger->errors.clear();
    Animator* empty = MakeAnimator();
    // With no states there is no default to play, which counts as an error. The frame after it
    // must not add a second one.
    empty->Play();
    Frame(kFrame);
    EXPECT_EQ(logger->errors.size(), 1u);
    EXPECT_EQ(empty->currentState(), "");
}

// Handlers run in the middle of the animator's update, so the animator may be in another state,
// disabled or destroyed when they return. It follows the end transition to bob only if the handler
// left it as it was.
TEST_F(AnimatorTest, AClipEndHandlerMayChangeCourseOrEndTheAnimator) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> handler;
        const char* stateAfter;  // "" when the object is gone
    };
    const std::vector<Case> cases{
        {"plays another state", [](Animator& a) { a.Play("pop"); }, "pop"},
        {"disables it", [](Animator& a) { a.SetEnabled(false); }, "shrink"},
        {"destroys its object", [](Animator& a) { DestroyImmediate(&a.gameObject()); }, ""},
        {"does nothing", [](Animator&) {}, "bob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator* animator = MakeAnimator();
        animator->AddState("shrink", Shrink());
        animator->AddState("pop", Pop());
        animator->AddState("bob", Bob());
        animator->AddEndTransition("shrink", "bob");
        // Turns false once the animator is destroyed, where a raw pointer would dangle.
        const Ref<Animator> handle(animator);
        // Holds the case by reference, which works because `cases` outlives the loop. The first
        // animator replays pop in later rounds, so its handler is called again after its own
        // round.
        animator->clipEnded.Add([&c, handle](const std::string&) { c.handler(*handle); });
        // Shrink lasts 0.5 s, so the handler first runs during the fourth frame, and the checks
        // see the state that same update left behind.
        for (int frame = 0; frame < 4; ++frame) {
            Frame(kFrame);
        }
        if (*c.stateAfter == '\0') {
            EXPECT_FALSE(handle);
        } else {
            // Must stop here on failure, because the next line dereferences the handle.
            ASSERT_TRUE(handle);
            EXPECT_EQ(handle->currentState(), c.stateAfter);
        }
    }
}

}  // namespace
}  // namespace engine
