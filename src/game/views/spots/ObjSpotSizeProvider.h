#pragma once

#include "ISpotSizeProvider.h"
#include "engine/core/Behaviour.h"

// A spot object's size as its local scale: for spot objects made of unit meshes.
class ObjSpotSizeProvider : public engine::Behaviour, public ISpotSizeProvider {
public:
    engine::Vector2 GetSpotSize() const override;
};
