#pragma once

// A view of a spot that is told how many of its neighbours show their colour.
class ISpotColoredNeighborsReciever {
public:
    virtual ~ISpotColoredNeighborsReciever() = default;
    virtual void SetColoredNeighborCount(int coloredNeighbors) = 0;
};
