/*
 * Returns x and y of the transform's local scale, leaving out z.
 */
#include "ObjSpotSizeProvider.h"

#include "engine/core/Transform.h"

engine::Vector2 ObjSpotSizeProvider::GetSpotSize() const {
    const engine::Vector3 scale = transform().localScale();
    return {scale.x, scale.y};
}
