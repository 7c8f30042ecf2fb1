/*
 * Turns mouse, finger and key input into calls on the components of scene objects. Each frame
 * Process updates what the mouse is over, then the mouse buttons, then the fingers and last the
 * keys, so that navigation works on the selection the pointer handlers left. A press makes an
 * entry in pointers_ that lasts until Release removes it; a raycast names the object hit, and
 * press, drag and click events climb from it to the nearest ancestor that takes them. Handlers may
 * destroy or disable objects, so objects are held as Ref and checked again before each call.
 */
#include "EventSystem.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

#include "Button.h"
#include "InputField.h"
#include "NavigationHandlers.h"
#include "NavigationTargets.h"
#include "PointerHandlers.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Whether the component implements Handler and may be called now: a Behaviour has to be enabled on
// an active object, while for other components an active object is enough.
template <class Handler>
bool Receives(const Component& component) {
    if (dynamic_cast<const Handler*>(&component) == nullptr || !component.IsAlive()) {
        return false;
    }
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return behaviour ? behaviour->isActiveAndEnabled() : component.gameObject().activeInHierarchy();
}

// `from` or its nearest ancestor with a component that receives Handler's event.
template <class Handler>
GameObject* FindReceiver(GameObject* from) {
    for (Transform* at = from ? &from->transform() : nullptr; at != nullptr; at = at->parent()) {
        for (const auto& component : at->gameObject().components()) {
            if (Receives<Handler>(*component)) {
                return &at->gameObject();
            }
        }
    }
    return nullptr;
}

// Calls the event on every receiving component of `receiver`. A component that a call before
// it destroys or disables is skipped.
template <class Handler>
void Send(GameObject& receiver, const PointerEventData& data,
          void (Handler::*event)(const PointerEventData&)) {
    // A handler may add or remove components of the receiver, so the loop that calls them runs
    // over a copy of references and not over the live list.
    std::vector<Ref<Component>> components;
    for (const auto& component : receiver.components()) {
        components.emplace_back(component.get());
    }
    for (const Ref<Component>& component : components) {
        if (component && Receives<Handler>(*component)) {
            (dynamic_cast<Handler&>(*component).*event)(data);
        }
    }
}

// Sends the event to the receiver of `from`; returns that receiver.
template <class Handler>
GameObject* Deliver(GameObject* from, const PointerEventData& data,
                    void (Handler::*event)(const PointerEventData&)) {
    // The climb is made separately for each handler type: for a press on a button inside a panel
    // that handles drags, the click can end at the button while the drag goes on to the panel.
    GameObject* receiver = FindReceiver<Handler>(from);
    if (receiver != nullptr) {
        Send<Handler>(*receiver, data, event);
    }
    return receiver;
}

// Offers a step to the receiving components of `object` in order, until one takes it.
template <class Handler, class... Args>
bool Offer(const GameObject* object, bool (Handler::*step)(Args...), Args... args) {
    if (object == nullptr) {
        return false;
    }
    std::vector<Ref<Component>> components;
    for (const auto& component : object->components()) {
        components.emplace_back(component.get());
    }
    for (const Ref<Component>& component : components) {
        if (component && Receives<Handler>(*component) &&
            (dynamic_cast<Handler&>(*component).*step)(args...)) {
            return true;
        }
    }
    return false;
}

EventSystem*& CurrentSystem() {
    static EventSystem* current = nullptr;
    return current;
}

int MouseId(MouseButton button) {
    // Negative ids let the mouse buttons share pointers_ with the fingers; the tests for `id >= 0`
    // tell the two apart.
    return -1 - static_cast<int>(button);
}

Vector2 MousePosition() {
    const Vector3 at = Input::mousePosition();
    return {at.x, at.y};
}

}  // namespace

EventSystem::EventSystem() {
    CurrentSystem() = this;
}

EventSystem::~EventSystem() {
    // An older system that goes away leaves a newer one current.
    if (CurrentSystem() == this) {
        CurrentSystem() = nullptr;
    }
}

EventSystem* EventSystem::current() {
    return CurrentSystem();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    selected_ = selected;
}

void EventSystem::AddRaycaster(std::shared_ptr<const IPointerRaycaster> raycaster) {
    raycasters_.push_back(std::move(raycaster));
}

std::optional<PointerHit> EventSystem::Raycast(Vector2 screenPosition) const {
    for (const auto& raycaster : raycasters_) {
        if (auto hit = raycaster->Raycast(screenPosition)) {
            return hit;
        }
    }
    return std::nullopt;
}

GameObject* EventSystem::ClickReceiverAt(Vector2 screenPosition) const {
    return FindReceiver<IPointerClickHandler>(HitObject(screenPosition));
}

GameObject* EventSystem::HitObject(Vector2 position) const {
    const std::optional<PointerHit> hit = Raycast(position);
    return hit ? hit->object : nullptr;
}

void EventSystem::Process() {
    ProcessMouseHover();
    for (MouseButton button : kMouseButtons) {
        ProcessMouse(button);
    }
    ProcessTouches();
    ProcessKeys();
}

void EventSystem::ProcessKeys() {
    if (const GameObject* selected = selected_.get(); selected && !selected->activeInHierarchy()) {
        selected_ = nullptr;
    }
    navigation_.Process(*this);
}

bool EventSystem::Move(MoveDirection direction) {
    if (Offer(selected_.get(), &IMoveHandler::OnMove, direction)) {
        return true;
    }
    const NavigationTargets targets = NavigationTargets::Find(*this, selected_.get());
    // Without a selected position to start from, the step just selects the default object and does
    // not go on to a neighbour; it reports false when there is no default either.
    if (!targets.selectedPosition()) {
        selected_ = targets.defaultObject();
        return selected_.get() != nullptr;
    }
    Button* nearest = targets.Nearest(direction);
    if (nearest == nullptr) {
        return false;
    }
    selected_ = &nearest->gameObject();
    return true;
}

bool EventSystem::Submit() {
    const GameObject* selected = selected_.get();
    // Only the selected object itself is asked, not its ancestors, unlike a pointer click or
    // Cancel.
    if (Offer(selected, &ISubmitHandler::OnSubmit)) {
        return true;
    }
    Button* button = selected ? selected->GetComponent<Button>() : nullptr;
    return button != nullptr && button->Click();
}

bool EventSystem::Cancel() {
    // Climbing lets a container take the cancel while something inside it is selected, as an open
    // dropdown list does for its items.
    for (const Transform* at = selected_ ? &selected_->transform() : nullptr; at;
         at = at->parent()) {
        if (Offer(&at->gameObject(), &ICancelHandler::OnCancel)) {
            return true;
        }
    }
    Button* button = NavigationTargets::Find(*this, nullptr).cancelButton();
    return button != nullptr && button->Click();
}

void EventSystem::ProcessMouseHover() {
    const Vector2 at = MousePosition();
    if (Input::focusLost()) {
        mouseSeen_ = false;
    } else if (at != mouseAt_ || std::any_of(std::begin(kMouseButtons), std::end(kMouseButtons),
                                             [](MouseButton button) {
                                                 return Input::state().GetMouseButtonDown(button);
                                             })) {
        mouseSeen_ = true;
    }
    // Also kept up to date while the focus is lost, so that the mouse counts as seen again only
    // after a later change of position or a press.
    mouseAt_ = at;
    PointerEventData data;
    data.position = at;
    // Runs even when the mouse rests, so that an object which appears or moves under it is
    // entered. An unseen mouse has no target and exits whatever it had entered.
    Hover(mouseEntered_, mouseSeen_ ? HitObject(at) : nullptr, data);
}

void EventSystem::Hover(std::vector<Ref<GameObject>>& entered, GameObject* target,
                        const PointerEventData& data) {
    std::vector<Ref<GameObject>> now;
    for (Transform* at = target ? &target->transform() : nullptr; at; at = at->parent()) {
        now.emplace_back(&at->gameObject());
    }
    // The caller's list is replaced before any handler runs, and both loops use local copies.
    // Going from item A to its sibling B in panel P compares {A, P} with {B, P}: A is exited, B
    // entered, and P gets neither event.
    const std::vector<Ref<GameObject>> before = std::exchange(entered, now);
    for (const Ref<GameObject>& left : before) {
        if (left && std::find(now.begin(), now.end(), left) == now.end()) {
            Send<IPointerExitHandler>(*left.get(), data, &IPointerExitHandler::OnPointerExit);
        }
    }
    for (const Ref<GameObject>& reached : now) {
        if (reached && std::find(before.begin(), before.end(), reached) == before.end()) {
            Send<IPointerEnterHandler>(*reached.get(), data, &IPointerEnterHandler::OnPointerEnter);
        }
    }
}

void EventSystem::ProcessMouse(MouseButton button) {
    const int id = MouseId(button);
    const Vector2 at = MousePosition();
    const bool held = Input::state().GetMouseButton(button);
    const bool mayClick = !Input::focusLost();
    if (const auto found = pointers_.find(id); found != pointers_.end()) {
        // Up without a hold seen by Input (a reset) ends the press as a cancel.
        if (Input::state().GetMouseButtonUp(button) || !held) {
            Release(id, at, mayClick && Input::state().GetMouseButtonUp(button));
        } else {
            Move(found->second, at);
        }
    }
    // Comes after the handling of the held press, so that a button released and pressed again
    // within one frame ends its old press before the new one replaces the entry.
    if (Input::state().GetMouseButtonDown(button)) {
        Press(id, button, at);
        if (!held) {
            // Pressed and released between two frames.
            Release(id, at, mayClick);
        }
    }
}

void EventSystem::ProcessTouches() {
    std::set<int> listed;
    for (const Touch& touch : Input::touches()) {
        const int id = touch.fingerId;
        listed.insert(id);
        const auto found = pointers_.find(id);
        switch (touch.phase) {
            case TouchPhase::Began:
                // A finger id that starts again while its earlier press is still open ends that
                // press first, without a click, at its last known position.
                if (found != pointers_.end()) {
                    Release(id, found->second.data.position, false);
                }
                Press(id, MouseButton::Left, touch.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (found != pointers_.end()) {
                    Move(found->second, touch.position);
                    // Separate from the drag: the objects under the finger are updated even while
                    // it has moved too little for Move to send anything.
                    Hover(found->second.entered, HitObject(touch.position), Current(found->second));
                }
                break;
            case TouchPhase::Ended:
                if (found == pointers_.end()) {
                    // Down and up between two frames.
                    Press(id, MouseButton::Left, touch.position);
                }
                Release(id, touch.position, true);
                break;
            case TouchPhase::Canceled:
                if (found != pointers_.end()) {
                    Release(id, touch.position, false);
                }
                break;
        }
    }
    // A finger that Input no longer lists (its state was reset) ends as a cancel.
    std::vector<int> gone;
    // Ids are collected first, because Release erases from pointers_ and would break this loop.
    // The mouse's negative ids are left out, as they never appear among the touches.
    for (const auto& [id, pointer] : pointers_) {
        if (id >= 0 && !listed.contains(id)) {
            gone.push_back(id);
        }
    }
    for (int id : gone) {
        Release(id, pointers_.at(id).data.position, false);
    }
}

void EventSystem::MoveTo(Pointer& pointer, Vector2 position) {
    pointer.data.position = position;
    // The delta counts from the last event, not the last frame. With a threshold of 5, a press at
    // x = 100 that moves to 103 sends nothing, and at 108 the first drag carries 8, so no movement
    // is lost.
    pointer.data.delta = position - pointer.lastEventPosition;
    pointer.lastEventPosition = position;
}

const PointerEventData& EventSystem::Current(Pointer& pointer) {
    // The event data holds plain pointers, so they are refreshed from the references before a
    // delivery; an object destroyed since the last event then reads as null.
    pointer.data.pointerPress = pointer.press.get();
    pointer.data.pointerDrag = pointer.drag.get();
    pointer.data.pointerPressRaycast.object = pointer.pressHit.get();
    return pointer.data;
}

void EventSystem::Press(int id, MouseButton button, Vector2 position) {
    Pointer& pointer = pointers_[id] = Pointer{};
    pointer.data.pointerId = id;
    pointer.data.button = button;
    pointer.data.pressPosition = position;
    pointer.lastEventPosition = position;
    const std::optional<PointerHit> hit = Raycast(position);
    if (hit) {
        pointer.data.pointerPressRaycast = *hit;
        pointer.pressHit = hit->object;
    }
    MoveTo(pointer, position);
    // A finger enters the objects under it before its down event. The mouse's entering is handled
    // by ProcessMouseHover.
    if (id >= 0) {
        Hover(pointer.entered, pointer.pressHit.get(), Current(pointer));
    }
    GameObject* press = Deliver<IPointerDownHandler>(pointer.pressHit.get(), Current(pointer),
                                                     &IPointerDownHandler::OnPointerDown);
    if (press == nullptr) {
        press = FindReceiver<IPointerClickHandler>(pointer.pressHit.get());
    }
    // Stored after the down event has gone out, so OnPointerDown still sees pointerPress and
    // pointerDrag as null. When nothing takes the down, the object that would take the click
    // counts as pressed.
    pointer.press = press;
    pointer.drag = FindReceiver<IDragHandler>(pointer.pressHit.get());
}

void EventSystem::Move(Pointer& pointer, Vector2 position) {
    if (position == pointer.lastEventPosition) {
        return;
    }
    if (!pointer.pressHit) {
        return;
    }
    // Measured from where the press began, in squares to spare the root: a move of (3, 4) gives
    // 25, which does not exceed a threshold of 5, so no drag starts. Once dragging, the test no
    // longer applies, and coming back near the start does not end the drag.
    const Vector2 moved = position - pointer.data.pressPosition;
    if (!pointer.data.dragging &&
        glm::dot(moved, moved) <= pixelDragThreshold * pixelDragThreshold) {
        return;
    }
    MoveTo(pointer, position);
    if (!pointer.data.dragging) {
        pointer.data.dragging = true;
        // The begin event and the first drag event carry the same position and delta, since MoveTo
        // runs once for both.
        Deliver<IBeginDragHandler>(pointer.pressHit.get(), Current(pointer),
                                   &IBeginDragHandler::OnBeginDrag);
    }
    Deliver<IDragHandler>(pointer.pressHit.get(), Current(pointer), &IDragHandler::OnDrag);
}

void EventSystem::Release(int id, Vector2 position, bool mayClick) {
    // A pointer that moved and was released between two frames drags before it is released,
    // so that a quick flick pans all the way and a long one is no click.
    Move(pointers_.at(id), position);
    // Taken out of pointers_ before the up, click and end-drag handlers run, with the local copy
    // serving them. The id has to be present, since at() throws otherwise; the callers look it up
    // or press first.
    Pointer pointer = std::move(pointers_.at(id));
    pointers_.erase(id);
    MoveTo(pointer, position);
    Deliver<IPointerUpHandler>(pointer.pressHit.get(), Current(pointer),
                               &IPointerUpHandler::OnPointerUp);
    if (mayClick) {
        // Looked up after the up event, so an up handler that disables the click receiver also
        // changes who is clicked. Receivers are compared, not the objects hit: a press on a
        // button's label released on its background is still a click.
        GameObject* const pressed = FindReceiver<IPointerClickHandler>(pointer.pressHit.get());
        const std::optional<PointerHit> hit = Raycast(position);
        if (pressed != nullptr && hit &&
            FindReceiver<IPointerClickHandler>(hit->object) == pressed) {
            Deliver<IPointerClickHandler>(pressed, Current(pointer),
                                          &IPointerClickHandler::OnPointerClick);
        }
    }
    if (pointer.data.dragging) {
        Deliver<IEndDragHandler>(pointer.pressHit.get(), Current(pointer),
                                 &IEndDragHandler::OnEndDrag);
    }
    // A finger exits everything it had entered. For a mouse button the list is empty, as the
    // mouse's objects are kept in mouseEntered_.
    Hover(pointer.entered, nullptr, Current(pointer));
}

}  // namespace engine
