/*
 * Passes its build index to SceneManager when the step begins.
 */
#include "SceneLoadStep.h"

#include "engine/core/SceneManager.h"

namespace engine {

void SceneLoadStep::Begin() {
    SceneManager::LoadScene(buildIndex_);
}

}  // namespace engine
