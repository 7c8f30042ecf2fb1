#pragma once

#include <string_view>

#include "engine/services/IConsole.h"

// The engine's console for fuzz targets: refused inputs are expected by the thousand, so
// their messages go nowhere.
class QuietConsole final : public engine::IConsole {
public:
    void Write(engine::LogLevel, std::string_view) override {}
};
