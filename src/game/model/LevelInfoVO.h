#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "skeinworks/client/data/ValueTraits.h"

// The entry of one level of the catalogue, built from its row of the levels sheet when the
// level is loaded. Texts a row lacks are empty and numbers 0.
class LevelInfoVO {
public:
    std::int32_t Number = 0;
    std::string Name;  // the level's name in the chosen language
    std::string Difficulty;
    std::string Filename;   // the level picture's name, without extension
    std::string Levelname;  // the same localised name as Name
    std::string Collection;
    std::int32_t Xstart = 0;      // fixed start column; 0 for none
    std::int32_t Ystart = 0;      // fixed start row; 0 for none
    bool LevelCompleted = false;  // never set: completion lives in the level's stored flag
};

// Expanding an entry into the store writes one child path per field, in this order, with
// these ids ("level.info.Number", ...), so views can bind to each of them.
template <>
struct Skein::ValueTraits<std::shared_ptr<LevelInfoVO>>
    : Skein::ClassTraits<LevelInfoVO, Skein::ValueTraits<std::shared_ptr<LevelInfoVO>>> {
    static TypeDesc Describe() {
        TypeDesc type = DescribeClass("LevelInfoVO");
        type.members = {Field<&LevelInfoVO::Number>("Number"),
                        Field<&LevelInfoVO::Name>("Name"),
                        Field<&LevelInfoVO::Difficulty>("Difficulty"),
                        Field<&LevelInfoVO::Filename>("Filename"),
                        Field<&LevelInfoVO::Levelname>("Levelname"),
                        Field<&LevelInfoVO::Collection>("Collection"),
                        Field<&LevelInfoVO::Xstart>("Xstart"),
                        Field<&LevelInfoVO::Ystart>("Ystart"),
                        Field<&LevelInfoVO::LevelCompleted>("LevelCompleted")};
        return type;
    }
};
