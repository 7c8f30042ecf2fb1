#pragma once

// A part of an LED of the colour wheel that wants to know which palette colour its LED
// stands for.
class IColorIndexReceiver {
public:
    virtual ~IColorIndexReceiver() = default;
    virtual void SetColorIndex(int index) = 0;
};
