/*
 * Settles on waking which copy survives; a duplicate returns before it can claim Instance.
 */
#include "StateInitSingletons.h"

#include "engine/core/World.h"

void StateInitSingletons::Awake() {
    if (Instance && Instance.get() != this) {
        engine::DestroyImmediate(&gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}
