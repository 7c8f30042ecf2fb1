#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "IListener.h"
#include "Platform.h"
#include "SingleVar.h"
#include "TypeConverter.h"

namespace Skein {

// A listener whose callback takes nothing, the value as T, or the previous and current
// values as T. With T = Value the callback gets the stored values unconverted.
template <class... Args>
class Listener final : public IListener {
public:
    Listener(Callback<Args...> callback, std::string_view path)
        : callback_(std::move(callback)),
          path_(path),
          address_(Address::Parse(path_).AfterMark()) {}

    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    bool IsDead() const override { return callback_.IsDead(); }

    void Fire(const SingleVar& holder) override {
        if constexpr (sizeof...(Args) == 0) {
            callback_();
        } else {
            FireWithValues<std::tuple_element_t<0, std::tuple<Args...>>>(holder);
        }
    }

    bool Matches(const CallbackIdentity& callback) const override {
        return callback_.Identity() == callback;
    }
    const Address& GetAddress() const override { return address_; }
    const std::shared_ptr<StorageNode>& Node() const override { return node_; }
    void SetNode(std::shared_ptr<StorageNode> node) override { node_ = std::move(node); }
    const std::vector<NodeSlot>& Slots() const override { return slots_; }
    void SetSlots(std::vector<NodeSlot> slots) override { slots_ = std::move(slots); }
    const void* Target() const override { return callback_.Target(); }
    std::string_view Method() const override { return callback_.MethodName(); }

private:
    template <class T>
    void FireWithValues(const SingleVar& holder) {
        constexpr bool kPair = sizeof...(Args) == 2;
        if constexpr (std::is_same_v<T, Value>) {
            if constexpr (kPair) {
                callback_(holder.Previous(), holder.Current());
            } else {
                callback_(holder.Current());
            }
        } else {
            std::optional<T> current;
            std::optional<T> previous;
            try {
                current.emplace(Convert<T>(holder.Current()));
                if constexpr (kPair) {
                    previous.emplace(holder.hasPrevious ? Convert<T>(holder.Previous()) : *current);
                }
            } catch (const std::exception&) {
                Platform::Instance().logger->Warning("DataStore: a listener of " + path_ +
                                                     " cannot take the value as " +
                                                     TypeOf<T>().name + "; it was skipped");
                return;
            }
            if constexpr (kPair) {
                callback_(std::move(*previous), std::move(*current));
            } else {
                callback_(std::move(*current));
            }
        }
    }

    Callback<Args...> callback_;
    const std::string path_;
    const Address address_;
    std::shared_ptr<StorageNode> node_;
    std::vector<NodeSlot> slots_;
};

}  // namespace Skein
