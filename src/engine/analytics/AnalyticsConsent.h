#pragma once

#include <map>

namespace engine {

// What the player allows the analytics client to keep, by kind of storage.
enum class ConsentType { AnalyticsStorage, AdStorage };
enum class ConsentStatus { Granted, Denied };

using ConsentSettings = std::map<ConsentType, ConsentStatus>;

}  // namespace engine
