#pragma once

#include "engine/core/GameObject.h"

// Small system helpers.
class Sys {
public:
    // Loads the active scene again; objects kept across loads, and the store, stay.
    static void RestartScene();
    // Whether the first object under the mouse (a ray from the main camera, on the default
    // layers) has the same name as `obj`: any object of that name counts. Needs a main
    // camera.
    static bool IsMouseOver(const engine::GameObject& obj);
    // Sets the world rotation of `obj` to its current angle about x, `y` about y, `z` about z.
    static void SetAngles(engine::GameObject& obj, float y, float z);
};
