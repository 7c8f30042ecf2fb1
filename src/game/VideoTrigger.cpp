/*
 * Starts one celebration per key press, however long the key is held.
 */
#include "VideoTrigger.h"

#include "engine/input/Input.h"

void VideoTrigger::Update() {
    if (videoManager && engine::Input::GetKeyDown(engine::KeyCode::Space)) {
        videoManager->PlayRandomVideo();
    }
}
