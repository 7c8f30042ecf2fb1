#pragma once

#include <string>

// A value as the options' labels show it: a whole number, halves rounded away from zero
// (32.5 reads "33", 33.4 reads "33").
std::string WholeNumberText(float value);
