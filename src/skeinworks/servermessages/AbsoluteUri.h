#pragma once

#include <string>
#include <string_view>

namespace Skein::ServerObjects {

// An absolute URI, kept as the text it was made from. Only the outer form is checked: a
// scheme (a letter, then letters, digits, '+', '-' or '.'), a ':', and no spaces or control
// characters anywhere.
class AbsoluteUri {
public:
    // std::invalid_argument when `text` does not have that form.
    explicit AbsoluteUri(std::string text);

    static bool IsAbsoluteUri(std::string_view text);

    const std::string& Text() const { return text_; }

    friend bool operator==(const AbsoluteUri&, const AbsoluteUri&) = default;

private:
    std::string text_;
};

}  // namespace Skein::ServerObjects
