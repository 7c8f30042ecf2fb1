#pragma once

#include <cstdint>
#include <memory>

#include "StoredMath.h"
#include "engine/math/Color.h"
#include "skeinworks/client/data/ValueTraits.h"

// One pixel of a level picture: made when the level is built and never changed during
// play, so it is shared by reference between the board, the views and the store.
class SpotData {
public:
    // The pixel is opaque black: the spot is never guessed and never counts for completion.
    bool isEmpty = false;
    engine::Color color;
    std::int32_t row = 0;  // 0 is the top row of the picture
    std::int32_t col = 0;  // 0 is the left column
};

// Expanding a spot into the store writes one child path per field, in this order, with
// these ids ("game.selected_spot.isEmpty", ...).
template <>
struct Skein::ValueTraits<std::shared_ptr<SpotData>>
    : Skein::ClassTraits<SpotData, Skein::ValueTraits<std::shared_ptr<SpotData>>> {
    static TypeDesc Describe() {
        TypeDesc type = DescribeClass("SpotData");
        type.members = {Field<&SpotData::isEmpty>("isEmpty"), Field<&SpotData::color>("color"),
                        Field<&SpotData::row>("row"), Field<&SpotData::col>("col")};
        return type;
    }
};
