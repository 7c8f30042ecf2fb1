#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The whole content of a file; nothing when it cannot be read, with errno telling why.
std::optional<std::string> ReadFileText(const std::filesystem::path& file);

}  // namespace engine
