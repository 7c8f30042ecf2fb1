/*
 * Each tracked reveal is one shared record held both in a list, which the union is built from, and
 * in a map for lookup by id, so the two must gain and lose entries together. Adding, growing or
 * ending a reveal rebuilds the union from the whole list, since an ended reveal can shrink it. The
 * revealing flag pairs the two events: the first expansion sets it, and running out of reveals
 * clears it.
 */
#include "SpotRevealTracker.h"

#include <algorithm>

#include "game/model/Vars.h"

int SpotRevealTracker::StartReveal(const engine::Rect& bounds) {
    auto info = std::make_shared<RevealInfo>();
    info->Bounds = bounds;
    info->Id = currentId++;
    revealed.push_back(info);
    idToInfo[info->Id] = info;
    UpdateRevealBounds();
    return info->Id;
}

void SpotRevealTracker::ExpandReveal(const engine::Rect& bounds, int id) {
    const auto found = idToInfo.find(id);
    // An id already ended or aborted is ignored: a late call changes and raises nothing.
    if (found == idToInfo.end()) {
        return;
    }
    found->second->Bounds = bounds;
    UpdateRevealBounds();
    if (!revealing) {
        revealing = true;
        SpotRevealedStarted.Raise();
    }
}

void SpotRevealTracker::EndReveal(int id) {
    const auto found = idToInfo.find(id);
    if (found == idToInfo.end()) {
        return;
    }
    std::erase(revealed, found->second);
    idToInfo.erase(found);
    if (!revealed.empty()) {
        UpdateRevealBounds();
    } else {
        EndReveal();
    }
}

void SpotRevealTracker::EndReveal() {
    if (revealing) {
        revealing = false;
        SpotRevealedComplete.Raise();
    }
}

void SpotRevealTracker::Abort() {
    idToInfo.clear();
    revealed.clear();
    EndReveal();
}

void SpotRevealTracker::UpdateRevealBounds() {
    if (revealed.empty()) {
        return;
    }
    engine::Rect united = revealed.front()->Bounds;
    for (std::size_t i = 1; i < revealed.size(); ++i) {
        const engine::Rect& b = revealed[i]->Bounds;
        const float x = std::min(united.x, b.x);
        const float y = std::min(united.y, b.y);
        // Right edge minus new left edge: x 2 width 3 with x 4 width 5 gives max(5, 9) - 2 = 7.
        const float width = std::max(united.x + united.width, b.x + b.width) - x;
        const float height = std::max(united.y + united.height, b.y + b.height) - y;
        united = {x, y, width, height};
    }
    Vars::SetRevealBounds(united);
}

void SpotRevealTracker::ResetForTests() {
    SpotRevealedStarted.Clear();
    SpotRevealedComplete.Clear();
    revealed.clear();
    idToInfo.clear();
    revealing = false;
    currentId = 0;
}
