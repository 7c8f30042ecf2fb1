#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// A child object of a spot view, which the view shows or hides; an absent one is skipped.
inline void ShowSpotChild(const engine::Ref<engine::GameObject>& child, bool shown) {
    if (engine::GameObject* object = child.get()) {
        object->SetActive(shown);
    }
}

inline bool IsSpotChildShown(const engine::Ref<engine::GameObject>& child) {
    const engine::GameObject* object = child.get();
    return object != nullptr && object->activeSelf();
}
