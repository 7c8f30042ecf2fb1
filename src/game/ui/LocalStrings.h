#pragma once

#include <string>
#include <string_view>

// The content's strings in the player's language, by string id.
namespace LocalStrings {

// The store path of the string `id`: "LocalStrings.<id>".
std::string PathOf(std::string_view id);
// The text of the string `id`, or `fallback` when the content has none.
std::string GetOr(std::string_view id, std::string_view fallback);
// The same with the id itself as the fallback: a missing string shows what is missing.
std::string GetOrId(std::string_view id);

}  // namespace LocalStrings
