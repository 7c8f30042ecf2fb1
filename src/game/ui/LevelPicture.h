#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

// A level's picture as a square sprite for the interface, the picture centred in it at its own
// proportions: each pixel a sharp square, whatever the size it is shown at.
namespace LevelPicture {

// The picture resource `path` (for example "Levels/" + file name); null, with the error on
// the console, when it cannot be read.
std::shared_ptr<engine::Sprite> Load(const std::string& path);

}  // namespace LevelPicture
