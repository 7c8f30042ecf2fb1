/*
 * Recolours a private material copy on each colour selection, scaling the glow by a brightness
 * measured once at start. Start prepares the copy and the brightness before it subscribes
 * SetColor, which needs both.
 */
#include "PcbColorView.h"

#include <algorithm>

#include "SceneryMaterial.h"
#include "engine/core/GameObject.h"
#include "game/model/RuntimeGameDataPaths.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

void PcbColorView::Start() {
    InitialMaterialInstantiation();
    Skein::DataStore::Instance().AddListener(RuntimeGameDataPaths::COLOR_SELECTED,
                                             Skein::Callback<>::Of<&PcbColorView::SetColor>(this),
                                             true);
}

void PcbColorView::InitialMaterialInstantiation() {
    materialInstance = SceneryMaterial::CopyOnto(material, meshRenderers,
                                                 "PcbColorView on " + gameObject().name());
    if (!materialInstance) {
        return;
    }
    const engine::Color glow = material->GetColor(kWeldingColor);
    // A glow of (0.5, 2, 1) gives 2, so a selected (1, 0.5, 0, 1) is later written as (2, 1, 0,
    // 2).
    emissiveIntensity = std::max({glow.r, glow.g, glow.b});
    // Only the copy goes dark; the template keeps the glow that was just read from it.
    materialInstance->SetColor(kWeldingColor, {0, 0, 0, emissiveIntensity});
}

void PcbColorView::SetColor() {
    if (!materialInstance) {
        return;
    }
    const engine::Color selected = Vars::colorSelected();
    const float k = emissiveIntensity;
    materialInstance->SetColor(kWeldingColor,
                               {selected.r * k, selected.g * k, selected.b * k, selected.a * k});
    materialInstance->SetColor(kLinesColor, selected);
}
