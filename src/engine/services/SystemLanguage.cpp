/*
 * Searches the name table in order; a value not in it gives "Unknown".
 */
#include "SystemLanguage.h"

namespace engine {

std::string_view SystemLanguageName(SystemLanguage language) {
    for (const auto& [name, member] : kSystemLanguageNames) {
        if (member == language) {
            return name;
        }
    }
    return "Unknown";
}

}  // namespace engine
