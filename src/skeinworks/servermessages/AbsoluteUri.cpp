#include "AbsoluteUri.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Skein::ServerObjects {

namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSchemeCharacter(char c) {
    return IsLetter(c) || IsDigit(c) || c == '+' || c == '-' || c == '.';
}
bool IsSpaceOrControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
}

}  // namespace

AbsoluteUri::AbsoluteUri(std::string text) : text_(std::move(text)) {
    if (!IsAbsoluteUri(text_)) {
        throw std::invalid_argument("AbsoluteUri: not an absolute URI");
    }
}

bool AbsoluteUri::IsAbsoluteUri(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || !IsLetter(text.front())) {
        return false;
    }
    const std::string_view scheme = text.substr(0, colon);
    return std::all_of(scheme.begin(), scheme.end(), IsSchemeCharacter) &&
           std::none_of(text.begin(), text.end(), IsSpaceOrControl);
}

}  // namespace Skein::ServerObjects
