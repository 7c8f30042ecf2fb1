/*
 * Computes the light from a stored wave interval, which a call opens when the conditions hold.
 */
#include "BoardFlash.h"

#include <cmath>
#include <numbers>

float BoardFlash::Intensity(double now, float percentCompleted, double lastRevealTime) {
    if (percentCompleted > threshold && now - lastRevealTime >= flashDelay &&
        now >= waveEndTime + timeBetweenWaves) {
        waveStartTime = now;
        // At 0.3 waves per second a wave lasts about 3.3 seconds.
        waveEndTime = now + (1.0f / flashSpeed);
    }
    if (now >= waveEndTime) {
        return 0.0f;
    }
    const double phase = (now - waveStartTime) * flashSpeed;
    const double fraction = phase - std::floor(phase);
    // The cosine gives 0 at both ends and 1 halfway, so the light does not jump.
    return static_cast<float>((1.0 - std::cos(2.0 * std::numbers::pi * fraction)) / 2.0);
}
