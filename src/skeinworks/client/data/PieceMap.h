#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "PathPiece.h"

namespace Skein {

// A map from piece text to V that enumerates in insertion order (so notifications,
// visits and listings are deterministic) and is looked up by a view of the caller's text
// without allocating.
template <class V>
class PieceMap {
public:
    struct Entry {
        std::string key;
        V value;
    };

    V* Find(std::string_view key) {
        if (entries_.empty()) {
            return nullptr;  // most nodes have no links: skip hashing the key
        }
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->value;
    }
    const V* Find(std::string_view key) const {
        if (entries_.empty()) {
            return nullptr;
        }
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->value;
    }

    // The key must not be present yet.
    V& Insert(std::string_view key, V value) {
        entries_.push_back(Entry{std::string(key), std::move(value)});
        auto entry = std::prev(entries_.end());
        index_.emplace(entry->key, entry);
        return entry->value;
    }

    // Removes the entry; the value is destroyed last, after the map is consistent again.
    void Erase(std::string_view key) {
        auto found = index_.find(key);
        if (found == index_.end()) {
            return;
        }
        auto entry = found->second;
        index_.erase(found);
        V removed = std::move(entry->value);
        entries_.erase(entry);
    }

    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    void Clear() { TakeEntries(); }

    // Empties the map and hands its entries to the caller, in order.
    std::list<Entry> TakeEntries() {
        index_.clear();
        std::list<Entry> taken;
        taken.swap(entries_);
        return taken;
    }

private:
    std::list<Entry> entries_;
    std::unordered_map<std::string_view, typename std::list<Entry>::iterator, PieceHash> index_;
};

}  // namespace Skein
