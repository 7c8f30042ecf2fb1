#pragma once

#include "ISpotSizeProvider.h"
#include "engine/core/Behaviour.h"

// An interface spot object's size as its layout rectangle's; (0, 0) on an object that is not
// laid out by a rectangle.
class UISpotSizeProvider : public engine::Behaviour, public ISpotSizeProvider {
public:
    engine::Vector2 GetSpotSize() const override;
};
