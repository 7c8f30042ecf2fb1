#pragma once

#include <string>

// The player's analytics identifier, kept at "settings.userid" (Vars::UserID) and so across
// runs: made once per installation and never changed.
class UserID {
public:
    // Followed by the new identifier.
    static constexpr const char* kGeneratedMessage = "[UserID.GetUserID] Generated new UserID: ";

    // The stored identifier; when there is none, a new random one (a version-4 UUID in lower
    // case, 8-4-4-4-12 hexadecimal digits) is logged, stored and returned. Main thread.
    static std::string GetUserID();
};
