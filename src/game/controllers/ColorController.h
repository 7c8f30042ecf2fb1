#pragma once

#include <cstdint>

// The guessing colour: one colour of the level's palette ("game.color_list"), published at
// "game.color_selected" with its index in Vars::colorPickerColorIndex. Selecting a colour
// recomputes the board's hints for it. Static operations only; main thread.
class ColorController {
public:
    ColorController() = delete;

    // Selects the palette colour at `index`. An index out of range wraps once, not modulo:
    // every index below 0 selects the last colour and every index from the palette's size on
    // the first. The colour is stored even when it is already selected, so its listeners run
    // and the hints are recomputed. With an empty palette only the index is kept (-1 for an
    // index below 0, else 0) and the selected colour stays.
    static void SetColor(std::int32_t index);
    // The same as SetColor.
    static void SetColorIndex(std::int32_t index);
    // Selects the colour `offset` places from the selected one, wrapping as SetColor does.
    // This is the player's own step through the palette: for a new player it completes the
    // tutorial's colour step; after the tutorial the first one is reported once.
    static void ChangeColor(std::int32_t offset);
    static void NextColor();
    static void PreviousColor();
    // Selects opaque black and index 0 without recomputing the hints. Black marks empty spots
    // and is never a palette colour, so no spot matches until the next SetColor.
    static void Reset();
};
