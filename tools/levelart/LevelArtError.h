#pragma once

#include <stdexcept>

namespace levelart {

// A picture source that cannot be read or made into a picture, or a picture that cannot be
// written. The message names the file and, for a fault in the source, the line
// ("<file>:<line>: <what is wrong>").
class LevelArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace levelart
