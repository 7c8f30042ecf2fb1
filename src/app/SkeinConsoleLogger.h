#pragma once

#include "skeinworks/client/data/ISkeinLogger.h"

// The framework's logger on the engine's console: the game installs it as
// `Skein::Platform::Instance().logger`. Each message goes to the console installed in
// `engine::Services` at the time it is written.
class SkeinConsoleLogger final : public Skein::ISkeinLogger {
public:
    void Log(std::string_view message) override;
    void Error(std::string_view message) override;
    void Warning(std::string_view message) override;
    void Exception(std::exception_ptr exception) override;
};
