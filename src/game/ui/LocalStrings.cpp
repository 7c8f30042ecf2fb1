/*
 * Turns string ids into display text by building a store path and reading it on every call, so
 * nothing is cached here.
 */
#include "LocalStrings.h"

#include "game/model/ConfigDataPaths.h"
#include "skeinworks/client/data/DataStore.h"

namespace LocalStrings {

std::string PathOf(std::string_view id) {
    std::string path = ConfigDataPaths::LOCAL_STRINGS;
    path += Skein::DataStore::kSeparator;
    path += id;
    return path;
}

std::string GetOr(std::string_view id, std::string_view fallback) {
    std::string text = Skein::DataStore::Instance().Get<std::string>(PathOf(id));
    // An entry that is present but empty also gives the fallback.
    return text.empty() ? std::string(fallback) : text;
}

std::string GetOrId(std::string_view id) {
    return GetOr(id, id);
}

}  // namespace LocalStrings
