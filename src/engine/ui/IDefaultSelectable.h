#pragma once

namespace engine {

// Marks the interface object that navigation selects first on its screen: when nothing is
// selected, a step of the keyboard selects the front-most object that carries a component
// implementing this (enabled, on an active object). The game's default-focus view is one.
class IDefaultSelectable {
public:
    virtual ~IDefaultSelectable() = default;
};

}  // namespace engine
