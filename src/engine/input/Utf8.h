#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Text as UTF-8, worked on by whole characters (code points): what typed text and the text
// of an input field are. Byte offsets handed in lie on character boundaries.

// `text` with every byte that is not part of a well-formed character left out (stray
// continuation bytes, cut or overlong sequences, surrogates, anything above U+10FFFF).
std::string Sanitized(std::string_view text);
// Characters in `text`.
std::size_t Length(std::string_view text);
// The byte offset of the character after the one at `offset` (the end stays the end).
std::size_t Next(std::string_view text, std::size_t offset);
// The byte offset of the character before `offset` (the start stays the start).
std::size_t Previous(std::string_view text, std::size_t offset);

}  // namespace engine::utf8
