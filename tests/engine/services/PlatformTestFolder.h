#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "ScopedEnvironment.h"
#include "engine/services/MemoryConsole.h"
#include "engine/services/Services.h"

namespace engine {

// A fresh temporary folder standing in for the player's home: XDG_DATA_HOME and
// XDG_STATE_HOME point into it for the test's duration (so no test touches the player's real
// files), and a memory console is installed. Everything is put back afterwards.
class PlatformTestFolder : public testing::Test {
protected:
    PlatformTestFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tintwave-test-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        SetVariable("XDG_DATA_HOME", (folder_ / "data").string());
        SetVariable("XDG_STATE_HOME", (folder_ / "state").string());
        Services::SetConsole(console_);
    }

    ~PlatformTestFolder() override {
        Services::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Sets an environment variable until the test ends.
    void SetVariable(const std::string& name, const std::string& value) {
        environment_.Set(name, value);
    }
    void UnsetVariable(const std::string& name) { environment_.Set(name, std::nullopt); }

    const std::filesystem::path& Folder() const { return folder_; }
    MemoryConsole& Console() { return *console_; }

private:
    ScopedEnvironment environment_;
    std::filesystem::path folder_;
    std::shared_ptr<MemoryConsole> console_ = std::make_shared<MemoryConsole>();
};

}  // namespace engine
