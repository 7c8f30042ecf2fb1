/*
 * Rounds with std::lround before formatting, so 99.6 becomes "100".
 */
#include "WholeNumberText.h"

#include <cmath>

std::string WholeNumberText(float value) {
    return std::to_string(std::lround(value));
}
