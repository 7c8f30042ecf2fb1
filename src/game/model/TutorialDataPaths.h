#pragma once

// Store paths of the new-player tutorial and the one-time events after it.
class TutorialDataPaths {
public:
    static constexpr const char* STEPS = "tutorial.steps";
    static constexpr const char* CURRENT_STEP = "tutorial.current_step";
    static constexpr const char* TUTORIAL_COMPLETE = "tutorial.completed";
    static constexpr const char* POST_TUTORIAL_REVEAL = "tutorial.post.reveal";
    static constexpr const char* POST_TUTORIAL_SELECT = "tutorial.post.select";
    static constexpr const char* POST_TUTORIAL_SPIN = "tutorial.post.spin";
};
