/*
 * Spreads an object or collection over child paths so that its parts can be read and listened to
 * one by one. A recursive descent empties the target path, splits the value into dictionary
 * entries, indexed items or members, and writes each part whole or descends into it. The value
 * itself is stored last, with the ids of its parts.
 */
#include <algorithm>

#include "DataStore.h"
#include "ListenerBatch.h"

namespace Skein {

void DataStore::SetAndExpand(std::string_view root, const Value& value, bool recursiveCollection,
                             int maxDepth) {
    // The batch has to span the whole descent; without it listeners would run between the emptying
    // and the new values.
    const ListenerBatch batch;
    ExpandInDataStore(root, value, *this, recursiveCollection, maxDepth);
}

void DataStore::ExpandInDataStore(std::string_view root, const Value& value, DataStore& store,
                                  bool recursiveCollection, int maxDepth) {
    store.Expand(std::string(root), value, recursiveCollection, maxDepth);
}

void DataStore::SetPlain(const std::string& path, const Value& value) {
    // An alias here has to go first, because Set would otherwise resolve it and write to its
    // source.
    Unlink(path);
    Set(path, value);
}

// Expansion does not merge: what was at and below the path is emptied first; listeners
// there stay attached and hear the new or the empty value.
void DataStore::Expand(const std::string& path, const Value& value, bool recursiveCollection,
                       int maxDepth) {
    DeleteTree(path);
    Delete(path);
    if (value.IsNull()) {
        return;
    }
    const TypeDesc& type = *value.Type();
    if (type.kind == TypeKind::Dictionary) {
        ExpandEntries(path, value, type.entries(value), recursiveCollection, maxDepth);
        return;
    }
    if (type.kind == TypeKind::Array || type.kind == TypeKind::List) {
        std::vector<std::pair<Value, Value>> entries;
        // The key is the number of entries made so far: the third item gets key 2 and lands in the
        // child path ending in ".2".
        for (Value& item : type.items(value)) {
            entries.emplace_back(Box(static_cast<int>(entries.size())), std::move(item));
        }
        ExpandEntries(path, value, entries, recursiveCollection, maxDepth);
        return;
    }
    // Fields first, then properties, each in declaration order.
    std::vector<const MemberDesc*> members;
    for (const MemberDesc& member : type.members) {
        members.push_back(&member);
    }
    std::stable_partition(members.begin(), members.end(),
                          [](const MemberDesc* member) { return !member->isProperty; });
    std::vector<std::string> ids;
    for (const MemberDesc* member : members) {
        ids.emplace_back(member->name);
        // The id is already recorded, so an ignored member still counts among the element ids.
        if (member->ignore) {
            continue;
        }
        const std::string child = path + kSeparator + std::string(member->name);
        const Value memberValue = member->get(value);
        // The member's own rule wins over that of its declared type. The value's runtime type is
        // not asked, and the caller's recursiveCollection and maxDepth do not reach members.
        std::optional<ExpandRule> rule = member->expand;
        if (!rule && member->declaredType) {
            rule = member->declaredType().expand;
        }
        if (rule) {
            Expand(child, memberValue, rule->recursiveCollection, rule->maxDepth);
        } else {
            SetPlain(child, memberValue);
        }
    }
    SetWithElementIds(path, value, &ids);
}

void DataStore::ExpandEntries(const std::string& path, const Value& collection,
                              const std::vector<std::pair<Value, Value>>& entries,
                              bool recursiveCollection, int maxDepth) {
    std::vector<std::string> ids;
    for (const auto& [key, item] : entries) {
        std::string id = Convert<std::string>(key);
        ids.push_back(id);
        if (id.empty()) {
            Platform::Instance().logger->Warning("DataStore: an empty key below " + path +
                                                 " was skipped");
            continue;
        }
        const std::string child = path + kSeparator + id;
        if (item.IsNull()) {
            DeleteTree(child);
            Delete(child);
        } else if (item.Type()->expand) {
            Expand(child, item, recursiveCollection, item.Type()->expand->maxDepth);
        } else if (recursiveCollection && item.Type()->IsCollection() &&
                   (maxDepth >= 1 || maxDepth == -1)) {
            // -1 stays unlimited, otherwise each nesting uses up one level. With maxDepth 1, a
            // list inside the list is expanded with 0, and a list inside that one is stored whole
            // unless its type has a rule.
            Expand(child, item, recursiveCollection, maxDepth == -1 ? -1 : maxDepth - 1);
        } else {
            SetPlain(child, item);
        }
    }
    SetWithElementIds(path, collection, &ids);
}

}  // namespace Skein
