#pragma once

#include <exception>
#include <string_view>

#include "skeinworks/client/data/ISkeinLogger.h"

// The framework's logger for fuzz targets: refused inputs are expected by the thousand, so
// their messages go nowhere.
class QuietLogger final : public Skein::ISkeinLogger {
public:
    void Log(std::string_view) override {}
    void Error(std::string_view) override {}
    void Warning(std::string_view) override {}
    void Exception(std::exception_ptr) override {}
};
