#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {

class Button;
class Canvas;
class Text;

// A choice of one of its options, shown in `captionText`. A click or a tap on it, or the
// keyboard's Enter or Space or a pad's press while it is selected, opens its list over the
// page, in front of everything else: one item per option, below the dropdown (above it when
// there is no room below), the current one selected. A choice closes the list and takes that
// option; a click outside the list, Escape or a pad's back button close it and change
// nothing. While the list is open, navigation stays within it, since the rest of the screen
// lies under it.
//
// It works through the Button on its object (it adds one when there is none), as Toggle does.
// The look of the list comes from two templates of the scene: `listTemplate` makes the panel
// behind the items (stretched over the list; empty: none), `itemTemplate` one item: a Button
// on its root and a Text in it that gets the option's text; its height is the item's.
class Dropdown final : public Behaviour {
public:
    // The sorting order of the canvas the open list is drawn on.
    static constexpr int kListSortingOrder = 30000;

    Ref<Text> captionText;
    Prefab listTemplate;
    Prefab itemTemplate;
    // Raised with the new index whenever the value changes, by the player or by SetValue.
    Event<int> onValueChanged;

    const std::vector<std::string>& options() const { return options_; }
    // The value is kept within the new options.
    void SetOptions(std::vector<std::string> options);

    // The index of the chosen option; 0 while there are none.
    int value() const { return value_; }
    // An index outside the options is taken as the nearest one.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    bool isOpen() const { return list_.get() != nullptr; }
    // Opens the list (when there are options and the dropdown can be used); closing selects
    // the dropdown again.
    void Show();
    void Hide();
    // The root of the open list (its own canvas); null while it is closed.
    GameObject* list() const { return list_.get(); }

    // The button it works through; null before the dropdown's Awake.
    Button* button() const { return button_.get(); }

protected:
    void Awake() override;
    // Shows the state again with what the scene set up after adding it.
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    class List;

    void Set(int value, bool notify);
    void Choose(int index);
    // Puts the open list under (or over) the dropdown, at its root canvas's scale.
    void PlaceList();

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Button> button_;
    EventConnection clicked_;
    Ref<GameObject> list_;
    Ref<GameObject> panel_;
    // One per option, in order.
    std::vector<Ref<Button>> items_;
};

}  // namespace engine
