/*
 * Reads a file in binary chunks into one string, closing the stream on each way out.
 */
#include "FileText.h"

#include <cstdio>
#include <memory>

namespace engine {

std::optional<std::string> ReadFileText(const std::filesystem::path& file) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rbe"),
                                                                 &std::fclose);
    if (!stream) {
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream.get())) > 0) {
        text.append(buffer, count);
    }
    // `fread` returns 0 both at the end and on an error; this check keeps a partial text from
    // passing as whole.
    if (std::ferror(stream.get())) {
        return std::nullopt;
    }
    return text;
}

}  // namespace engine
