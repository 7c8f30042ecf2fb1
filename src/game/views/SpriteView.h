#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

// For trying out clicks on world objects: spins its object by 2 degrees about y and 5 about z
// every frame (so faster at a higher frame rate), and a left click on it first turns it back
// to 0 about y and 100 about z.
class SpriteView : public engine::Behaviour {
public:
    static constexpr float kYStep = 2.0f;
    static constexpr float kZStep = 5.0f;
    static constexpr float kClickedZ = 100.0f;

    // For a button: destroys its object.
    void clickkkk();
    void rotate_func() {}

protected:
    void Start() override;
    void Update() override;

private:
    // The angles turned so far, in degrees. Kept here rather than read back from the rotation,
    // which may give the same rotation in other angles (y past 90).
    engine::Vector3 angles_{0, 0, 0};
};
