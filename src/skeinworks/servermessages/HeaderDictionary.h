#pragma once

#include <map>
#include <string>
#include <vector>

namespace Skein::ServerObjects {

// HTTP header fields of a REST message: each name with its values, in order. Names are
// compared as written (no case folding).
using HeaderDictionary = std::map<std::string, std::vector<std::string>>;

}  // namespace Skein::ServerObjects
