/*
 * Tints a private material copy from the selected colour. Awake makes the copy and subscribes
 * SetColor, which writes both colour properties; Start then resets one of them to white.
 */
#include "MaterialColorChangeView.h"

#include "SceneryMaterial.h"
#include "engine/core/GameObject.h"
#include "game/model/RuntimeGameDataPaths.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
}  // namespace

void MaterialColorChangeView::Awake() {
    // Comes before the subscription, because SetColor does nothing until the copy exists.
    InitialMaterialInstantiation();
    Skein::DataStore::Instance().AddListener(
        RuntimeGameDataPaths::COLOR_SELECTED,
        Skein::Callback<>::Of<&MaterialColorChangeView::SetColor>(this), true);
}

void MaterialColorChangeView::Start() {
    // Undoes only the base colour that SetColor may have written since Awake; the other property
    // keeps it.
    if (materialInstance) {
        materialInstance->SetColor(kBaseColor, kWhite);
    }
}

void MaterialColorChangeView::InitialMaterialInstantiation() {
    materialInstance = SceneryMaterial::CopyOnto(
        material, meshRenderers, "MaterialColorChangeView on " + gameObject().name());
    if (materialInstance) {
        materialInstance->SetColor(kBaseColor, kWhite);
    }
}

void MaterialColorChangeView::SetColor() {
    if (!materialInstance) {
        return;
    }
    const engine::Color selected = Vars::colorSelected();
    materialInstance->SetColor(kBaseColor, selected);
    materialInstance->SetColor(kColor, selected);
}
