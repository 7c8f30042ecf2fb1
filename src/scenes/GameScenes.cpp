/*
 * Pairs each scene name with the function that builds it.
 */
#include "GameScenes.h"

std::vector<engine::SceneDefinition> GameScenes::BuildList() {
    return {{kIntro, &BuildIntro}, {kGame, &BuildGame}, {kLevelSelector, &BuildLevelSelector}};
}
