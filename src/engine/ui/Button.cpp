#include "Button.h"

namespace engine {

bool Button::Click() {
    if (!interactable || !isActiveAndEnabled()) {
        return false;
    }
    onClick.Raise();
    return true;
}

}  // namespace engine
