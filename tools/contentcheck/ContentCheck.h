#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/services/IResources.h"

// Checks the content the game ships: the content text and the level pictures it names.
// Each problem is one line naming the sheet, row or picture at fault; none means the content
// is sound.
class ContentCheck {
public:
    // The rules every level follows, whatever the player's language.
    static constexpr int kMaxColors = 256;
    static constexpr const char* kSecretTheme = "theme_secret";

    static std::vector<std::string> Check(std::string_view contentText,
                                          const engine::IResources& resources);
};
