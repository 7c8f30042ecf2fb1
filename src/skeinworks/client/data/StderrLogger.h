#pragma once

#include "ISkeinLogger.h"

namespace Skein {

// The logger used until the engine installs its console: one line per message on stderr.
class StderrLogger final : public ISkeinLogger {
public:
    void Log(std::string_view message) override;
    void Error(std::string_view message) override;
    void Warning(std::string_view message) override;
    void Exception(std::exception_ptr exception) override;
};

}  // namespace Skein
