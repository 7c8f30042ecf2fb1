#pragma once

#include "FeedbackStep.h"

namespace engine {

// Asks for the scene at `buildIndex` when it begins (a transition that leads into another
// scene): the load takes effect as every scene load does, at the start of the next frame.
class SceneLoadStep final : public FeedbackStep {
public:
    explicit SceneLoadStep(int buildIndex) : buildIndex_(buildIndex) {}

    float Duration() const override { return 0; }
    void Begin() override;

private:
    int buildIndex_;
};

}  // namespace engine
