#pragma once

#include <string_view>

#include "engine/services/IConsole.h"

// The engine's console for fuzz targets that check how a refusal is reported: it counts the
// errors logged and drops everything else.
class ErrorCounter final : public engine::IConsole {
public:
    void Write(engine::LogLevel level, std::string_view) override {
        if (level == engine::LogLevel::Error) {
            ++errors;
        }
    }
    int errors = 0;
};
