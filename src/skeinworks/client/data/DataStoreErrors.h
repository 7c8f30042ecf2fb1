#pragma once

#include <stdexcept>
#include <string>

namespace Skein {

// The store's "stack overflow" failures: work that would never end.
class DataStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A holder written or notified while its own listeners run.
class StoreRecursionError : public DataStoreError {
public:
    explicit StoreRecursionError(std::string_view path)
        : DataStoreError("DataStore: recursive change of " + std::string(path)) {}
};

// A path whose resolution leads back through a link that is being followed.
class LinkCycleError : public DataStoreError {
public:
    explicit LinkCycleError(std::string_view path)
        : DataStoreError("DataStore: link cycle at " + std::string(path)) {}
};

}  // namespace Skein
