#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "PathPiece.h"

namespace Skein {

// A map from piece text to V that enumerates in insertion order (so notifications,
// visits and listings are deterministic) and is looked up by a view of the caller's text
// without allocating.
//
// Reads are the store's hot path, so the index is an open-addressed table of the entries
// (linear probing, a power-of-two size, at most three quarters full) that keeps each key's
// hash: a lookup hashes the key once, masks instead of dividing and compares texts only
// when the hashes agree. Small maps are searched without it.
template <class V>
class PieceMap {
public:
    struct Entry {
        std::string key;
        V value;
    };

    V* Find(std::string_view key) { return FindIn(*this, key); }
    const V* Find(std::string_view key) const { return FindIn(*this, key); }

    // The key must not be present yet.
    V& Insert(std::string_view key, V value) {
        if ((entries_.size() + 1) * 4 > slots_.size() * 3) {
            Rehash(slots_.empty() ? 4 : slots_.size() * 2);
        }
        entries_.push_back(Entry{std::string(key), std::move(value)});
        const auto position = std::prev(entries_.end());
        Place({&*position, PieceHash{}(position->key), position});
        return position->value;
    }

    // Removes the entry; the value is destroyed last, after the map is consistent again.
    void Erase(std::string_view key) {
        const std::size_t found = SlotOf(key, PieceHash{}(key));
        if (found == kNone) {
            return;
        }
        const auto position = slots_[found].position;
        RemoveSlot(found);
        [[maybe_unused]] const V removed = std::move(position->value);
        entries_.erase(position);
    }

    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    void Clear() { TakeEntries(); }

    // Empties the map and hands its entries to the caller, in order.
    std::list<Entry> TakeEntries() {
        slots_.clear();
        std::list<Entry> taken;
        taken.swap(entries_);
        return taken;
    }

private:
    struct Slot {
        Entry* entry = nullptr;  // &*position; null when the slot is free
        std::size_t hash = 0;
        typename std::list<Entry>::iterator position;  // for erasing the entry
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // The piece hash spread over the table's bits: consecutive ids ("id_1", "id_2") differ in
    // their low bits only.
    std::size_t Home(std::size_t hash) const {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15u) >>
                                        32) &
               (slots_.size() - 1);
    }

    // Most nodes hold a handful of entries: comparing the key with each costs less than
    // hashing it. Larger maps (a content sheet's rows) go through the table.
    static constexpr std::size_t kScanLimit = 4;

    // V* or const V*, as `map` is.
    template <class Map>
    static auto FindIn(Map& map, std::string_view key) -> decltype(&map.entries_.front().value) {
        if (map.entries_.size() <= kScanLimit) {
            for (auto& entry : map.entries_) {
                if (SameText(entry.key, key)) {
                    return &entry.value;
                }
            }
            return nullptr;
        }
        const std::size_t slot = map.SlotOf(key, PieceHash{}(key));
        return slot == kNone ? nullptr : &map.slots_[slot].entry->value;
    }

    // Keys are short: comparing them a word at a time beats a call to memcmp.
    static bool SameText(std::string_view a, std::string_view b) {
        const std::size_t size = a.size();
        if (size != b.size()) {
            return false;
        }
        if (size >= 8) {
            for (std::size_t i = 0; i + 8 < size; i += 8) {
                if (Load<std::uint64_t>(a, i) != Load<std::uint64_t>(b, i)) {
                    return false;
                }
            }
            return Load<std::uint64_t>(a, size - 8) == Load<std::uint64_t>(b, size - 8);
        }
        if (size >= 4) {
            return Load<std::uint32_t>(a, 0) == Load<std::uint32_t>(b, 0) &&
                   Load<std::uint32_t>(a, size - 4) == Load<std::uint32_t>(b, size - 4);
        }
        for (std::size_t i = 0; i < size; ++i) {
            if (a[i] != b[i]) {
                return false;
            }
        }
        return true;
    }
    template <class Word>
    static Word Load(std::string_view text, std::size_t at) {
        Word word;
        std::memcpy(&word, text.data() + at, sizeof word);
        return word;
    }

    std::size_t SlotOf(std::string_view key, std::size_t hash) const {
        if (slots_.empty()) {
            return kNone;
        }
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Home(hash); slots_[i].entry; i = (i + 1) & mask) {
            if (slots_[i].hash == hash && SameText(slots_[i].entry->key, key)) {
                return i;
            }
        }
        return kNone;
    }

    void Place(Slot slot) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = Home(slot.hash);
        while (slots_[i].entry) {
            i = (i + 1) & mask;
        }
        slots_[i] = slot;
    }

    void Rehash(std::size_t size) {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
        for (const Slot& slot : old) {
            if (slot.entry) {
                Place(slot);
            }
        }
    }

    // Frees slot `hole` and moves later slots of its probe run back, so that every entry
    // stays reachable from its home slot without gaps.
    void RemoveSlot(std::size_t hole) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t next = (hole + 1) & mask; slots_[next].entry; next = (next + 1) & mask) {
            const std::size_t home = Home(slots_[next].hash);
            // The entry at `next` may fill the hole unless its home lies after the hole (on
            // the circle, within (hole, next]).
            const bool homeInBetween =
                hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
            if (!homeInBetween) {
                slots_[hole] = slots_[next];
                hole = next;
            }
        }
        slots_[hole] = Slot{};
    }

    std::list<Entry> entries_;
    std::vector<Slot> slots_;
};

}  // namespace Skein
