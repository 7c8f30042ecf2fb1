#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Rect.h"

// Which reveals the camera still follows and the area of the board they cover. Publishes the
// union of the tracked areas at "game.reveal_bounds", raises SpotRevealedStarted when
// tracked reveals begin to grow after a quiet time and SpotRevealedComplete when the last
// one ends or tracking is aborted. Events are raised inside the call, to every handler in
// the order they were added.
class SpotRevealTracker {
public:
    // One tracked reveal: its area in spots (x column, y row, spans as width and height).
    class RevealInfo {
    public:
        engine::Rect Bounds;
        int Id = 0;
    };

    static inline engine::Event<> SpotRevealedStarted;
    static inline engine::Event<> SpotRevealedComplete;

    // Starts tracking a reveal with its first area and returns its id; raises nothing.
    static int StartReveal(const engine::Rect& bounds);
    static void ExpandReveal(const engine::Rect& bounds, int id);
    static void EndReveal(int id);
    // Ends the burst: SpotRevealedComplete when SpotRevealedStarted was raised.
    static void EndReveal();
    static void Abort();
    static void UpdateRevealBounds();

    // Back to the start of the run, handlers and ids included; for tests.
    static void ResetForTests();

private:
    static inline std::vector<std::shared_ptr<RevealInfo>> revealed;
    static inline std::map<int, std::shared_ptr<RevealInfo>> idToInfo;
    static inline bool revealing = false;
    static inline int currentId = 0;
};
