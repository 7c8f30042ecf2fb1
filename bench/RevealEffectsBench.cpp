#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/feedback/DelayStep.h"
#include "engine/feedback/ParticlesStep.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/controllers/BoardChanges.h"
#include "game/controllers/BoardController.h"
#include "game/model/BoardState.h"
#include "game/model/SpotStateGrid.h"
#include "game/model/Vars.h"
#include "game/views/GameBoardVB.h"
#include "game/views/spots/IPooledEffect.h"
#include "game/views/spots/SpotColorView.h"
#include "game/views/spots/SpotParticleColorView.h"

#include "MemcpyBaseline.h"

namespace {

constexpr int kSide = 1024;
constexpr std::size_t kBytes = BenchBaseline::kMemcpyBytes;
constexpr double kFrame = 1.0 / 60.0;
// A flood spreads one ring of spots around its start every 1/120 s: two rings a frame,
// scheduled three frames ahead of their time.
constexpr double kRingSeconds = 1.0 / 120.0;
constexpr double kLookAhead = 3 * kFrame;

const std::vector<engine::Color> kColors{
    {0.1f, 0.3f, 0.9f, 1}, {0.9f, 0.2f, 0.1f, 1}, {0.2f, 0.8f, 0.3f, 1}, {0.9f, 0.8f, 0.2f, 1}};

void BM_Memcpy4MiB(benchmark::State& state) {
    std::vector<std::uint8_t> from(kBytes, 1);
    std::vector<std::uint8_t> to(kBytes, 0);
    BenchBaseline::Timed(state, [&] {
        std::memcpy(to.data(), from.data(), kBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_Memcpy4MiB)->Unit(benchmark::kMicrosecond);

// The game's reveal effect: a popping quad with its animation and timing feedback, and a
// burst of sparks, each with its spot view.
engine::Prefab RevealBurst() {
    return engine::Prefab("RevealBurst", [](engine::GameObject& root) {
        engine::GameObject* sparks = engine::GameObject::Create("Sparks");
        sparks->transform().SetParent(&root.transform(), false);
        auto* particles = sparks->AddComponent<engine::ParticleSystem>();
        particles->burstCount = 6;
        root.AddComponent<SpotParticleColorView>();
        engine::GameObject* pop = engine::GameObject::Create("Pop");
        pop->transform().SetParent(&root.transform(), false);
        pop->AddComponent<engine::MeshRenderer>()->mesh = engine::Mesh::Quad();
        auto clip = std::make_shared<engine::AnimationClip>("Pop", 0.25f);
        clip->SetScaleCurve(engine::AnimationCurve({{0, 16}, {0.08f, 21}, {0.25f, 16}}));
        pop->AddComponent<engine::Animator>()->AddState("Pop", clip);
        auto* timing = pop->AddComponent<engine::FeedbackPlayer>();
        timing->AddStep<engine::DelayStep>(clip->length);
        timing->AddStep<engine::ParticlesStep>(particles).delay = 0.01f;
        pop->AddComponent<SpotColorView>()->correctEffects = timing;
    });
}

// A grid of every spot uncovered and none coloured, stored as the one in play.
std::shared_ptr<SpotStateGrid> StoreUncoveredGrid() {
    auto grid = std::make_shared<SpotStateGrid>(kSide, kSide);
    for (bool& revealed : std::span(grid->Revealed(), grid->Size())) {
        revealed = true;
    }
    Vars::SetSpotStates(grid);
    return grid;
}

// One frame of the reveal effects' pass over a 1024 x 1024 board flooding from its centre:
// every spot uncovered, the flood's rings scheduled as the rules schedule waves (a little
// ahead of their time, each change noted), about 8000 spots coming into colour a frame, 40 of
// them getting an effect from a full pool. Between frames (untimed) the placed effects go back
// to the pool and the next rings are scheduled; when the flood has covered the board a new
// grid starts it again.
void BM_RevealEffectsPassDuringAFlood(benchmark::State& state) {
    engine::Engine::Instance().Reset(std::make_shared<engine::ManualClock>());
    BoardController::ResetForTests();
    std::vector<SpotData> spots;
    spots.reserve(static_cast<std::size_t>(kSide) * kSide);
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) {
            spots.push_back({false, kColors[static_cast<std::size_t>((r / 8 + c / 8) % 4)], r, c});
        }
    }
    Vars::SetBoard(std::make_shared<BoardState>(Grid<SpotData>(kSide, kSide, std::move(spots))));
    std::shared_ptr<SpotStateGrid> grid = StoreUncoveredGrid();
    // The cells of each ring around the centre, ring k showing at k x kRingSeconds.
    std::vector<std::vector<std::int32_t>> rings(kSide / 2 + 1);
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) {
            rings[static_cast<std::size_t>(
                      std::max(std::abs(r - kSide / 2), std::abs(c - kSide / 2)))]
                .push_back(r * kSide + c);
        }
    }
    BoardDimensions dimensions;
    dimensions.BoardBounds = {{0, 0, 0}, {8.0f * kSide, 8.0f * kSide, 0}};
    dimensions.SpotSize = {16, 16};
    dimensions.Width = kSide;
    dimensions.Height = kSide;
    Vars::SetBoardDimensions(dimensions);

    engine::World& world = engine::World::Instance();
    world.BeginConstruction();
    engine::GameObject* parent = engine::GameObject::Create("RevealEffects");
    auto* effects = parent->AddComponent<GameBoardVB>();
    effects->effectParent = parent;
    effects->revealEffect = RevealBurst();
    effects->colorMaterial = std::make_shared<engine::Material>(nullptr);
    world.EndConstruction();
    while (effects->count() < GameBoardVB::MAX_EFFECTS && effects->AddNewEffectToPool()) {
    }
    effects->OnSpotStateChanged();

    // The rings due by `until`, scheduled and handed on as the reveal loop does.
    std::size_t nextRing = 0;
    const auto scheduleUntil = [&](double until) {
        for (; nextRing < rings.size() && static_cast<double>(nextRing) * kRingSeconds <= until;
             ++nextRing) {
            const double time = static_cast<double>(nextRing) * kRingSeconds;
            for (const std::int32_t cell : rings[nextRing]) {
                const SpotState spot = (*grid)[static_cast<std::size_t>(cell)];
                spot.showColor = true;
                spot.showColorTime = time;
                BoardChanges::Pending().NoteShown(static_cast<std::size_t>(cell), time);
            }
        }
        BoardChanges::Commit(*grid);
    };
    double now = 0;
    BenchBaseline::MemcpyStopwatch stopwatch;
    double placed = 0;
    for (auto _ : state) {
        // Untimed: the effects of the last frame go back, and a finished flood starts again.
        for (engine::Transform* child : parent->transform().children()) {
            if (child->gameObject().activeSelf()) {
                child->gameObject().GetComponentInChildren<IPooledEffect>(true)->Repool()();
                ++placed;
            }
        }
        now += kFrame;
        if (nextRing == rings.size() && !effects->pendingReveals()) {
            grid = StoreUncoveredGrid();
            effects->OnSpotStateChanged();
            nextRing = 0;
            now = kFrame;
        }
        scheduleUntil(now + kLookAhead);
        Vars::SetGameStartTime(-now);

        stopwatch.Measure([&] { effects->OnSpotStateChanged(); });
    }
    state.counters["placed"] = placed / static_cast<double>(state.iterations());
    stopwatch.Report(state);
    BoardController::ResetForTests();
    engine::Engine::Instance().Reset(std::make_shared<engine::ManualClock>());
}
BENCHMARK(BM_RevealEffectsPassDuringAFlood)->Unit(benchmark::kMicrosecond);

}  // namespace
