/*
 * Walks a tree of objects, letting each enabled layout group place its children, and gives those
 * groups the tools to list and position them.
 */
#include "LayoutGroup.h"

#include <cassert>

#include "RectTransform.h"
#include "engine/core/GameObject.h"

namespace engine {

void LayoutGroup::ArrangeTree(const Transform& root) {
    const GameObject& object = root.gameObject();
    // Stopping here skips the whole subtree, so activeSelf is enough below the root; the root's
    // own ancestors are not checked.
    if (!object.activeSelf()) {
        return;
    }
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
        // A disabled group is passed over, yet its children are still visited.
        if (group->enabled()) {
            group->Arrange();
        }
    }
    // By index: the list is read again at each step.
    const auto& children = root.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        ArrangeTree(*children[i]);
    }
}

RectTransform& LayoutGroup::rectTransform() const {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    assert(rect &&
           "LayoutGroup::rectTransform: a layout group needs an object made with a "
           "RectTransform");
    return *rect;
}

std::vector<RectTransform*> LayoutGroup::ArrangedChildren() const {
    std::vector<RectTransform*> arranged;
    for (Transform* child : transform().children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        // Inactive children and those with a plain Transform are left out, so they take up no
        // cell.
        if (rect && rect->gameObject().activeSelf()) {
            arranged.push_back(rect);
        }
    }
    return arranged;
}

void LayoutGroup::Place(RectTransform& child, Vector2 fromTopLeft, Vector2 size) {
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    child.SetSizeDelta(size);
    // The anchored position names the pivot, measured from the upper left corner, y up.
    const Vector2 pivot = child.pivot();
    // For a child of 100 by 40 with its pivot at the centre, placed 10 right and 20 down, the
    // pivot goes to (60, -40).
    child.SetAnchoredPosition(
        {fromTopLeft.x + pivot.x * size.x, -fromTopLeft.y - (1 - pivot.y) * size.y});
}

}  // namespace engine
