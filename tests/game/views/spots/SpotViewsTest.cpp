// The small views of a spot: outline, hints, selection, sizes, particle colour and the colour
// burst that times a pooled effect.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SpotViewsTestSupport.h"
#include "engine/feedback/DelayStep.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/Vars.h"
#include "game/views/spots/NeighborCountView.h"
#include "game/views/spots/ObjSpotSizeProvider.h"
#include "game/views/spots/SpotColorView.h"
#include "game/views/spots/SpotHighlightView.h"
#include "game/views/spots/SpotHintView.h"
#include "game/views/spots/SpotImageColorView.h"
#include "game/views/spots/SpotParticleColorView.h"
#include "game/views/spots/SpotSelectedView.h"
#include "game/views/spots/UISpotSizeProvider.h"

namespace {

using engine::GameObject;
using SpotViewsTesting::SpotViewTest;

// The first half cancels a waiting outline: 1.5 s have passed when the negative time arrives, and
// the next 2 s go beyond the planned moment without outline or sound.
TEST_F(SpotViewTest, TheOutlineIsScheduledOnceAndANegativeTimeTakesItAway) {
    GameObject* outline = nullptr;
    SpotHighlightView* view = nullptr;
    Construct([&] {
        GameObject* spot = GameObject::Create("Spot");
        outline = Child(spot, "Outline");
        view = spot->AddComponent<SpotHighlightView>();
        view->highlighted = outline;
    });
    EXPECT_FALSE(outline->activeSelf()) << "hidden when created";
    Frame();
    const double now = Vars::GameCurrentTime();

    view->SetHighlight(now + 2.0);
    EXPECT_TRUE(view->IsInvoking(SpotHighlightView::kShowHighlight));
    Frame(1.0);
    // Gives the same time again, which must leave a single call waiting, so that one negative time
    // is enough to take it away.
    view->SetHighlight(now + 2.0);
    Frame(0.5);
    view->SetHighlight(-1);
    EXPECT_FALSE(view->IsInvoking(SpotHighlightView::kShowHighlight));
    Frame(2.0);
    EXPECT_FALSE(outline->activeSelf());
    EXPECT_EQ(OutlineSounds(), 0);

    // A time already past shows the outline in the next pass of delayed calls, then a later
    // time hides it until that time.
    view->SetHighlight(0);
    Frame();
    EXPECT_TRUE(outline->activeSelf());
    EXPECT_EQ(OutlineSounds(), 1);
    // Each showing has its own sound: moving the time into the future hides the outline at once
    // and brings a second sound when it returns.
    view->SetHighlight(Vars::GameCurrentTime() + 0.5);
    EXPECT_FALSE(outline->activeSelf());
    Frame(0.6);
    EXPECT_TRUE(outline->activeSelf());
    EXPECT_EQ(OutlineSounds(), 2);
}

// The two hint markers exclude each other, so going from Some to All must also hide the first, and
// None hides both. The selection comes through a call of its own and does not depend on the state.
TEST_F(SpotViewTest, HintsAndSelectionShowTheirMarkers) {
    GameObject* some = nullptr;
    GameObject* all = nullptr;
    GameObject* selected = nullptr;
    SpotHintView* hints = nullptr;
    SpotSelectedView* selection = nullptr;
    Construct([&] {
        GameObject* spot = GameObject::Create("Spot");
        some = Child(spot, "Some");
        all = Child(spot, "All");
        selected = Child(spot, "Selected");
        hints = spot->AddComponent<SpotHintView>();
        hints->some = some;
        hints->all = all;
        selection = spot->AddComponent<SpotSelectedView>();
        selection->selected = selected;
    });
    // Checked before any state is given, so the views themselves must hide their markers on
    // creation.
    EXPECT_FALSE(some->activeSelf() || all->activeSelf() || selected->activeSelf());
    struct Case {
        HintType hint;
        bool some;
        bool all;
    };
    for (const Case& c : {Case{HintType::Some, true, false}, Case{HintType::All, false, true},
                          Case{HintType::None, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.hint));
        state.hint = c.hint;
        hints->SetSpotState(given);
        EXPECT_EQ(some->activeSelf(), c.some);
        EXPECT_EQ(all->activeSelf(), c.all);
    }
    selection->SetSpotSelected(true);
    EXPECT_TRUE(selected->activeSelf());
    selection->SetSpotSelected(false);
    EXPECT_FALSE(selected->activeSelf());
}

TEST_F(SpotViewTest, SizesComeFromTheScaleOrTheRectangle) {
    GameObject* mesh = GameObject::Create("Mesh");
    // Three different values show which axes are used: the size takes x and y, and the 5 of the
    // depth is dropped.
    mesh->transform().SetLocalScale({3, 4, 5});
    EXPECT_EQ(mesh->AddComponent<ObjSpotSizeProvider>()->GetSpotSize(), (engine::Vector2{3, 4}));

    // Creating the object with a RectTransform is what makes the cast on the next line valid.
    GameObject* ui = GameObject::Create<engine::RectTransform>("Image");
    static_cast<engine::RectTransform&>(ui->transform()).SetSizeDelta({30, 20});
    EXPECT_EQ(ui->AddComponent<UISpotSizeProvider>()->GetSpotSize(), (engine::Vector2{30, 20}));
    // An object with a plain transform has no rectangle to measure, and the answer is then a size
    // of zero and not its scale.
    EXPECT_EQ(mesh->AddComponent<UISpotSizeProvider>()->GetSpotSize(), (engine::Vector2{0, 0}));
}

// The particle system is not assigned: the view has to find it below itself, even on a child that
// is inactive.
TEST_F(SpotViewTest, ParticlesTakeTheSpotsColourNowOrWhenEnabled) {
    const engine::Color red{1, 0, 0, 1};
    const engine::Color blue{0, 0, 1, 1};
    GameObject* effect = nullptr;
    engine::ParticleSystem* particles = nullptr;
    SpotParticleColorView* view = nullptr;
    Construct([&] {
        effect = GameObject::Create("Effect");
        GameObject* burst = Child(effect, "Burst");
        burst->SetActive(false);
        particles = burst->AddComponent<engine::ParticleSystem>();
        view = effect->AddComponent<SpotParticleColorView>();
    });
    ASSERT_EQ(view->particleSystem.get(), particles) << "found among inactive children";
    view->SetSpotData({.color = red});
    EXPECT_EQ(particles->startColor, red);

    // A colour given while the effect is inactive is kept and reaches the particles when the
    // effect is enabled, so until then they still have the red.
    effect->SetActive(false);
    view->SetSpotData({.color = blue});
    EXPECT_EQ(particles->startColor, red);
    effect->SetActive(true);
    EXPECT_EQ(particles->startColor, blue);
}

// The colour is set at once and again at the end of the frame, so a tint applied by something else
// in between does not last.
TEST_F(SpotViewTest, AnImageTakesTheSpotsColourAndKeepsItOverTheFrame) {
    const engine::Color red{1, 0, 0, 1};
    const engine::Color blue{0, 0, 1, 1};
    GameObject* object = GameObject::Create<engine::RectTransform>("Image");
    auto* image = object->AddComponent<engine::Image>();
    auto* view = object->AddComponent<SpotImageColorView>();
    view->SetSpotData({.color = red});
    EXPECT_EQ(image->color, red);
    // Something else tints it within the frame: the spot's colour comes back at its end.
    image->color = blue;
    Frame();
    EXPECT_EQ(image->color, red);

    // On an inactive object the colour still goes straight to the image, unlike with the
    // particles, but no end-of-frame routine may be started, as that would log an error.
    object->SetActive(false);
    view->SetSpotData({.color = blue});
    EXPECT_EQ(image->color, blue);
    EXPECT_EQ(console->Count(engine::LogLevel::Error), 0) << "no routine on an inactive object";
}

// Follows one count through 0, 3, 3, 0 and 8. Zero empties the text and disables it, and a count
// above zero enables it again.
TEST_F(SpotViewTest, TheCountIsWrittenOnlyWhenItChangesAndZeroDisablesTheText) {
    GameObject* object = nullptr;
    engine::Text* text = nullptr;
    NeighborCountView* view = nullptr;
    Construct([&] {
        object = GameObject::Create<engine::RectTransform>("Count");
        text = object->AddComponent<engine::Text>();
        view = object->AddComponent<NeighborCountView>();
    });
    EXPECT_FALSE(text->enabled()) << "a count of 0 when enabled";

    state.currentColorNeighbors = 3;
    view->SetSpotState(given);
    EXPECT_EQ(text->text(), "3");
    EXPECT_TRUE(text->enabled());
    // The same count again writes nothing: a text set by hand stays.
    text->SetText("x");
    view->SetSpotState(given);
    EXPECT_EQ(text->text(), "x");
    state.currentColorNeighbors = 0;
    view->SetSpotState(given);
    EXPECT_EQ(text->text(), "");
    EXPECT_FALSE(text->enabled());

    // While inactive the count is kept and shown when enabled.
    object->SetActive(false);
    // The text stays empty after this, since an inactive view only remembers the count. Enabling
    // the object writes the 8.
    state.currentColorNeighbors = 8;
    view->SetSpotState(given);
    EXPECT_EQ(text->text(), "");
    object->SetActive(true);
    EXPECT_EQ(text->text(), "8");
    EXPECT_TRUE(text->enabled());
}

// A pooled effect's colour burst, timed by a 0.3 s feedback; its pool deactivates it.
class SpotColorViewTest : public SpotViewTest {
protected:
    void SetUp() override {
        SpotViewTest::SetUp();
        Construct([this] {
            // The effect starts out inactive, like one waiting in its pool, so nothing plays until
            // a test activates it.
            effect = GameObject::Create("Effect", false);
            renderer = effect->AddComponent<engine::MeshRenderer>();
            effects = effect->AddComponent<engine::FeedbackPlayer>();
            effects->AddStep<engine::DelayStep>(0.3f);
            view = effect->AddComponent<SpotColorView>();
            view->correctEffects = effects;
        });
        // Plays the part of the pool. It has to deactivate the effect, or activating it for the
        // second placement would be no change and would not start the feedback again.
        view->SetRepool([this] {
            ++repooled;
            effect->SetActive(false);
        });
    }

    GameObject* effect = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    engine::FeedbackPlayer* effects = nullptr;
    SpotColorView* view = nullptr;
    // Counts the returns, so that a second return for the same placement is noticed.
    int repooled = 0;
};

// The effect is used twice, because a view that kept its finished state from the first placement
// would fail on the second.
TEST_F(SpotColorViewTest, GoesBackToItsPoolOnceItsFeedbackHasPlayed) {
    for (int placement = 1; placement <= 2; ++placement) {
        SCOPED_TRACE(placement);
        effect->SetActive(true);
        EXPECT_TRUE(effects->IsPlaying()) << "enabling plays the feedback";
        Frame(0.1);
        EXPECT_TRUE(view->isPlaying());
        Frame(0.1);
        // At 0.2 s the 0.3 s feedback is still running, so only the returns of earlier placements
        // count.
        EXPECT_EQ(repooled, placement - 1);
        // Goes on to 0.5 s. The frames beyond 0.3 s leave room for the end to be noticed a frame
        // later and would also reveal a second return.
        for (int frame = 0; frame < 3; ++frame) {
            Frame(0.1);
        }
        EXPECT_EQ(repooled, placement);
        EXPECT_FALSE(effect->activeSelf());
    }
}

// With no feedback there is no end to wait for, so the effect must not be returned. The ten frames
// make 1 s, well over the 0.3 s that the feedback would have taken.
TEST_F(SpotColorViewTest, WithoutAFeedbackItStaysOut) {
    view->correctEffects = nullptr;
    effect->SetActive(true);
    for (int frame = 0; frame < 10; ++frame) {
        Frame(0.1);
    }
    EXPECT_EQ(repooled, 0);
    EXPECT_TRUE(effect->activeSelf());
}

// Compares the shared pointers themselves: the renderer must hold the same material and not a copy
// of it.
TEST_F(SpotColorViewTest, DrawsWithTheSharedMaterialItIsGiven) {
    auto material = std::make_shared<engine::Material>(nullptr);
    view->SetMaterial(material);
    EXPECT_EQ(renderer->sharedMaterial, material);
}

}  // namespace
