#include "TestClickUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Services.h"

namespace Tessaro::UI {

void TestClickUI::OnPointerClick(const engine::PointerEventData& /*eventData*/) {
    engine::Services::Console().Info(kClickedLog + gameObject().name());
}

}  // namespace Tessaro::UI
