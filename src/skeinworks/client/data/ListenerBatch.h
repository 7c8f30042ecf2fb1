#pragma once

#include "DataStore.h"

namespace Skein {

// Holds the store's listener calls for its lifetime; they run once each when it ends, also
// when an error ends it. Batches nest: only the outermost one calls the listeners.
class ListenerBatch {
public:
    ListenerBatch() { DataStore::PauseListeners(); }
    ~ListenerBatch() { DataStore::ResumeListeners(); }
    ListenerBatch(const ListenerBatch&) = delete;
    ListenerBatch& operator=(const ListenerBatch&) = delete;
};

}  // namespace Skein
