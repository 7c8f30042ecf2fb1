#pragma once

#include "skeinworks/client/data/DataStore.h"

namespace TessaroContent {

// Holds the store's listener calls for its lifetime; they run once each when it ends, also
// when an error ends it.
class ListenerBatch {
public:
    ListenerBatch() { Skein::DataStore::PauseListeners(); }
    ~ListenerBatch() { Skein::DataStore::ResumeListeners(); }
    ListenerBatch(const ListenerBatch&) = delete;
    ListenerBatch& operator=(const ListenerBatch&) = delete;
};

}  // namespace TessaroContent
