/*
 * Opens a temporary list on a canvas of its own and turns a click on one of its items into the
 * dropdown's value. Show builds the list from back to front (blocker, panel, one button per
 * option), PlaceList fits it to the dropdown's place on the screen and repeats that each frame,
 * and Hide takes it down again, whether after a choice, a click outside, a cancel or the
 * dropdown's own end. Value changes run through Set, which keeps the index in range and the
 * caption in step.
 */
#include "Dropdown.h"

#include <algorithm>
#include <cassert>

#include "Button.h"
#include "Canvas.h"
#include "EventSystem.h"
#include "Graphic.h"
#include "NavigationHandlers.h"
#include "PointerHandlers.h"
#include "RectTransform.h"
#include "RectTransformUtility.h"
#include "Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// The open list's root: a click on the shade around the panel, or a cancel, closes it.
class Dropdown::List final : public Behaviour, public IPointerClickHandler, public ICancelHandler {
public:
    Dropdown* owner = nullptr;
    Ref<GameObject> blocker;

    void OnPointerClick(const PointerEventData& eventData) override {
        // Clicks that the panel does not take climb up to this object too, so the object first
        // pressed is compared: a press on the panel's background leaves the list open.
        if (eventData.pointerPressRaycast.object == blocker.get() && owner) {
            owner->Hide();
        }
    }
    bool OnCancel() override {
        if (owner) {
            owner->Hide();
        }
        // Reporting the cancel as taken keeps EventSystem::Cancel from going on to the ancestors
        // or the screen's cancel button.
        return true;
    }
};

namespace {

// The outermost canvas above `object`, or null.
const Canvas* RootCanvasOf(const GameObject& object) {
    const Canvas* root = nullptr;
    for (const Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        if (const auto* canvas = at->gameObject().GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return root;
}

// A new interface object under `parent`, or a copy of `from` when it is not empty.
GameObject* AddChild(const Prefab& from, const char* name, GameObject& parent) {
    if (from) {
        return Instantiate(from, &parent.transform());
    }
    GameObject* child = GameObject::Create<RectTransform>(name);
    child->transform().SetParent(&parent.transform(), false);
    return child;
}

RectTransform& RectOf(GameObject& object) {
    auto* rect = dynamic_cast<RectTransform*>(&object.transform());
    assert(rect && "Dropdown: the dropdown and its templates need a RectTransform");
    return *rect;
}

}  // namespace

void Dropdown::Awake() {
    button_ = Button::Of(gameObject());
    clicked_ = button_->onClick.Connect(*this, [this] { Show(); });
    Set(value_, false);
}

void Dropdown::Start() {
    Set(value_, false);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    Set(value_, true);
}

void Dropdown::SetValue(int value) {
    Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::Set(int value, bool notify) {
    // With no options the range is 0 to 0, so the value becomes 0 and the caption empty. If the
    // value is 4 and new options number two, it becomes 1, and SetOptions raises the event with 1.
    const int last = std::max(0, static_cast<int>(options_.size()) - 1);
    const int clamped = std::clamp(value, 0, last);
    const bool changed = clamped != value_;
    value_ = clamped;
    if (Text* caption = captionText.get()) {
        caption->SetText(options_.empty() ? std::string() : options_[value_]);
    }
    if (changed && notify) {
        onValueChanged.Raise(value_);
    }
}

void Dropdown::Show() {
    if (isOpen() || options_.empty() || !isActiveAndEnabled() || !button_ ||
        !button_->interactable) {
        return;
    }
    GameObject* list = GameObject::Create<RectTransform>(gameObject().name() + " List");
    list_ = list;
    auto* canvas = list->AddComponent<Canvas>();
    canvas->sortingOrder = kListSortingOrder;

    // Made before the panel: siblings are drawn in order, so the panel and its items lie in front
    // of the blocker.
    GameObject* blocker = AddChild(Prefab(), "Blocker", *list);
    RectOf(*blocker).SetAnchorMin({0, 0});
    RectOf(*blocker).SetAnchorMax({1, 1});
    RectOf(*blocker).SetSizeDelta({0, 0});
    // An invisible target: what lies under the list takes no pointer.
    blocker->AddComponent<Graphic>();
    auto* closer = list->AddComponent<List>();
    closer->owner = this;
    closer->blocker = blocker;

    GameObject* panel = AddChild(listTemplate, "Panel", *list);
    panel_ = panel;
    items_.clear();
    const float itemHeight = itemTemplate.sizeDelta.y;
    for (std::size_t index = 0; index < options_.size(); ++index) {
        GameObject* item = AddChild(itemTemplate, "Item", *panel);
        RectTransform& rect = RectOf(*item);
        // Anchored to the panel's top edge and stretched over its width; with items 30 high, the
        // one at index 2 hangs at −60.
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, itemHeight});
        rect.SetAnchoredPosition({0, -itemHeight * static_cast<float>(index)});
        if (Text* label = item->GetComponentInChildren<Text>()) {
            label->SetText(options_[index]);
        }
        Button* choice = Button::Of(*item);
        choice->onClick.Add([this, index] { Choose(static_cast<int>(index)); });
        items_.emplace_back(choice);
    }
    PlaceList();
    if (EventSystem* events = EventSystem::current()) {
        // The selection moves into the list, so that a cancel climbs from the item to the list's
        // root and closes it. The index is valid, since value_ is kept within options_ and there
        // is one item for each.
        events->SetSelectedGameObject(&items_.at(static_cast<std::size_t>(value_))->gameObject());
    }
}

void Dropdown::PlaceList() {
    GameObject* list = list_.get();
    const Canvas* root = RootCanvasOf(gameObject());
    if (list == nullptr || root == nullptr) {
        return;
    }
    auto* canvas = list->GetComponent<Canvas>();
    // The list of a world-space dropdown is drawn flat on the screen, while its position still
    // comes from the root's event camera below.
    canvas->renderMode = root->renderMode == Canvas::RenderMode::WorldSpace
                             ? Canvas::RenderMode::ScreenSpaceOverlay
                             : root->renderMode;
    canvas->worldCamera = root->worldCamera;
    canvas->planeDistance = root->planeDistance;
    canvas->scaleFactor = root->scaleFactor;
    // Sizes the canvas for the settings just copied; the list's height read below depends on it.
    canvas->Layout();

    // The dropdown's edges on the screen, in the list canvas's units from its lower left.
    const Camera* camera = root->eventCamera();
    const auto corners = RectOf(gameObject()).GetWorldCorners();
    const float scale = canvas->scaleFactor;
    // Screen pixels over the scale give canvas units: at scale 2, an edge at 300 pixels lies at
    // 150.
    const Vector2 low = RectTransformUtility::WorldToScreenPoint(camera, corners[0]) / scale;
    const Vector2 high = RectTransformUtility::WorldToScreenPoint(camera, corners[2]) / scale;
    const float height = itemTemplate.sizeDelta.y * static_cast<float>(items_.size());
    const float screenHeight = RectOf(*list).rect().height;
    // Below is also the choice when neither side has room. With the dropdown from 40 to 70, a list
    // 90 high and a screen 600 high, below would end at −50 and above at 160, so the list goes
    // above.
    const bool below = low.y - height >= 0 || high.y + height > screenHeight;

    RectTransform& panel = RectOf(*panel_.get());
    panel.SetAnchorMin({0, 0});
    panel.SetAnchorMax({0, 0});
    panel.SetPivot({0, below ? 1.0f : 0.0f});
    panel.SetSizeDelta({high.x - low.x, height});
    panel.SetAnchoredPosition({low.x, below ? low.y : high.y});
}

void Dropdown::Choose(int index) {
    // Closed before the value is set, so that a listener of onValueChanged finds the dropdown
    // closed and may open it again.
    Hide();
    SetValue(index);
}

void Dropdown::Hide() {
    GameObject* list = list_.get();
    if (list == nullptr) {
        return;
    }
    // Cleared before the list is switched off and destroyed, so that a Hide called from within
    // those steps returns at the test above.
    list_ = nullptr;
    panel_ = nullptr;
    items_.clear();
    // Off at once, so that nothing of it is hit or drawn while it waits for its destruction.
    list->SetActive(false);
    Destroy(list);
    EventSystem* events = EventSystem::current();
    if (events != nullptr && gameObject().activeInHierarchy()) {
        events->SetSelectedGameObject(&gameObject());
    }
}

void Dropdown::LateUpdate() {
    // Repeated each frame so that an open list follows a dropdown that moves or a root canvas that
    // changes its scale; it returns early while the list is closed.
    PlaceList();
}

void Dropdown::OnDisable() {
    // The list is a root object, not a child of the dropdown, so it has to be taken down
    // explicitly.
    Hide();
}

void Dropdown::OnDestroy() {
    Hide();
}

}  // namespace engine
