#pragma once

// A view of a spot that shows whether the spot is selected.
class ISpotSelectedReciever {
public:
    virtual ~ISpotSelectedReciever() = default;
    virtual void SetSpotSelected(bool selected) = 0;
};
