#pragma once

// Store paths of the content start-up, for views bound to them in the scenes.
class LBDataPaths {
public:
    // ContentController::LoadingState: LOADING until the content is stored and the language
    // chosen, then COMPLETE.
    static constexpr const char* LOADING = "loading";
    // The chosen language code.
    static constexpr const char* LOCALIZATION = "localization";
    // The root of the expanded content.
    static constexpr const char* CONTENT = "content";
};
