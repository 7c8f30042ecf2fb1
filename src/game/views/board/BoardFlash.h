#pragma once

// The completion flash: slow waves of light over a board that nearly all shows its colours
// and that the player has left alone for a while. Times are the engine's, in seconds.
class BoardFlash {
public:
    float flashSpeed = 0.3f;        // waves per second
    float flashDelay = 10.0f;       // seconds without a change of a spot's look before waves
    float threshold = 0.95f;        // share of shown coloured spots that waves need, strictly
    float timeBetweenWaves = 4.0f;  // seconds from the end of a wave to the next

    // The wave's light at `now`, 0 to 1, starting a wave when it is due. A wave that has
    // started runs to its end whatever changes.
    float Intensity(double now, float percentCompleted, double lastRevealTime);

    double waveStartTime = 0;
    double waveEndTime = 0;
};
