#pragma once

// A view of a spot that outlines it from a game time on; a negative time takes the outline
// away.
class ISpotHighlightReciever {
public:
    virtual ~ISpotHighlightReciever() = default;
    virtual void SetHighlight(double highlightTime) = 0;
};
