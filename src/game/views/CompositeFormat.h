#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A format that cannot be filled in: unbalanced braces, a placeholder that is not
// {index[,alignment][:format]}, or an index without a value.
class CompositeFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `format` with every placeholder {index[,alignment][:format]} replaced by values[index]:
// "{0} of {1}" with 3 and 10 gives "3 of 10". The values are texts, so a format part changes
// nothing; an alignment pads the value with spaces to that many characters, on the left when
// it is positive (right-aligned) and on the right when negative. "{{" and "}}" stand for one
// brace. Spaces may follow the index and surround the alignment, which is at most 999999 either
// way. Throws CompositeFormatError.
std::string FormatComposite(std::string_view format, const std::vector<std::string>& values);
