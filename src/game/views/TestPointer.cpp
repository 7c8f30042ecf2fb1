/*
 * Plays one feedback from two sources: the pointer-enter event, and a per-frame check of the event
 * system's selected object.
 */
#include "TestPointer.h"

#include "engine/ui/EventSystem.h"

void TestPointer::OnPointerEnter(const engine::PointerEventData& /*eventData*/) {
    Play();
}

void TestPointer::Update() {
    const engine::EventSystem* events = engine::EventSystem::current();
    const bool now = events != nullptr && events->currentSelectedGameObject() == &gameObject();
    if (now && !selected) {
        Play();
    }
    // Stored on every frame, also without an event system, so a selection that comes back later
    // counts as new.
    selected = now;
}

void TestPointer::Play() {
    if (engine::FeedbackPlayer* player = MyPlayer.get()) {
        player->Play();
    }
}
