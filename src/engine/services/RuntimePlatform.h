#pragma once

namespace engine {

// The kind of device the game runs on. This build runs on Linux desktops; the phone and web
// kinds exist so that the game's choices for them can be tested.
enum class RuntimePlatform { LinuxDesktop, IPhone, Android, Web };

}  // namespace engine
