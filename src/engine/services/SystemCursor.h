#pragma once

#include <memory>

namespace engine {

// The platform's own mouse cursor over the window, shown or hidden.
class ISystemCursor {
public:
    virtual ~ISystemCursor() = default;
    virtual void Show(bool visible) = 0;
};

// The system cursor as the game sees it: whether it shows, and the backend that shows it.
// Without a backend (tests, a run without a window) only the wanted visibility is kept.
class SystemCursor {
public:
    static void Install(std::shared_ptr<ISystemCursor> backend);
    static bool visible() { return visible_; }
    static void SetVisible(bool visible);

private:
    static inline std::shared_ptr<ISystemCursor> backend_;
    static inline bool visible_ = true;
};

}  // namespace engine
