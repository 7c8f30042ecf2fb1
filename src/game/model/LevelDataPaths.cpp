/*
 * Builds a level's completion path by joining prefix, id and suffix.
 */
#include "LevelDataPaths.h"

std::string LevelDataPaths::LevelCompleted(std::string_view levelNumber) {
    std::string path = kCompletedPrefix;
    path += levelNumber;
    path += kCompletedSuffix;
    return path;
}
