#pragma once

#include <memory>

#include "engine/render/Material.h"

// A view of a spot that draws with the material of the spot's colour, shared by every view
// of that colour.
class ISpotMaterialReceiver {
public:
    virtual ~ISpotMaterialReceiver() = default;
    virtual void SetMaterial(std::shared_ptr<engine::Material> material) = 0;
};
