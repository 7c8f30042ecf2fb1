#include "NodeInfo.h"

namespace Skein {

std::string NodeInfo::ToString() const {
    std::string text = Path.empty() ? Name : Path;
    if (HasData) {
        text += " = " + Value;
        if (ValueType) {
            text += " (" + ValueType->name + ")";
        }
    }
    if (IsLink) {
        text += " -> " + LinkPath;
    }
    if (HasChildren) {
        text += " {...}";
    }
    if (ElementIdCount > 0) {
        text += " [" + std::to_string(ElementIdCount) + " ids]";
    }
    if (!ListenerDetails.empty()) {
        text += " [" + std::to_string(ListenerDetails.size()) + " listeners]";
    }
    return text;
}

}  // namespace Skein
