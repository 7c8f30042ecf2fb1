#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "IListenerOwner.h"

namespace Skein {

// What makes two callbacks equal: the same method (or function) on the same object.
struct CallbackIdentity {
    const void* object = nullptr;
    const void* method = nullptr;
    bool operator==(const CallbackIdentity&) const = default;
};

namespace Detail {

// One distinct address per method or function: the identity of a callback's code.
template <auto Method>
struct MethodKey {
    static constexpr char key = 0;
};

// "View::OnValue" for &View::OnValue, from the compiler's name of this instantiation.
template <auto Method>
constexpr std::string_view MethodNameOf() {
    std::string_view name = __PRETTY_FUNCTION__;
    const auto start = name.find("Method = ");
    if (start == std::string_view::npos) {
        return name;
    }
    name.remove_prefix(start + 9);
    if (!name.empty() && name.front() == '&') {
        name.remove_prefix(1);
    }
    return name.substr(0, name.find_first_of(";]"));
}

}  // namespace Detail

// A store listener's callback: a bound method, a function, or any callable. Bound methods of
// a ListenerOwner carry the owner's liveness token, so the store can drop listeners of
// destroyed owners without ever calling them.
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    // `object->*Method`; equal to every other callback of the same method on the same object.
    template <auto Method, class Owner>
    static Callback Of(Owner* object) {
        Callback callback;
        callback.function_ = [object](Args... args) { (object->*Method)(std::move(args)...); };
        callback.identity_ = {object, &Detail::MethodKey<Method>::key};
        callback.name_ = Detail::MethodNameOf<Method>();
        if constexpr (ListenerOwner<Owner>) {
            callback.owner_ = object->LivenessToken();
            callback.hasOwner_ = true;
        }
        return callback;
    }

    // A free or static function: never dead.
    template <auto Function>
    static Callback Of() {
        Callback callback;
        callback.function_ = [](Args... args) { Function(std::move(args)...); };
        callback.identity_ = {nullptr, &Detail::MethodKey<Function>::key};
        callback.name_ = Detail::MethodNameOf<Function>();
        return callback;
    }

    // Any callable, equal only to copies of this callback.
    static Callback Wrap(Function function) {
        Callback callback;
        callback.function_ = std::move(function);
        callback.identity_ = {callback.NewIdentity(), nullptr};
        callback.name_ = "lambda";
        return callback;
    }
    // The same, dead once `owner` (when not null) is destroyed.
    template <ListenerOwner Owner>
    static Callback Wrap(Function function, const Owner* owner) {
        Callback callback = Wrap(std::move(function));
        if (owner) {
            callback.owner_ = owner->LivenessToken();
            callback.hasOwner_ = true;
        }
        return callback;
    }

    void operator()(Args... args) const { function_(std::move(args)...); }

    const CallbackIdentity& Identity() const { return identity_; }
    bool operator==(const Callback& other) const { return identity_ == other.identity_; }
    bool IsDead() const { return hasOwner_ && owner_.expired(); }
    // For inspection: the bound object (nullptr for functions) and the method's name.
    const void* Target() const { return identity_.method ? identity_.object : nullptr; }
    std::string_view MethodName() const { return name_; }

private:
    Callback() = default;

    const void* NewIdentity() {
        // The address of a fresh allocation owned by the callable's copies: unique while any
        // copy of this callback lives.
        token_ = std::make_shared<char>(0);
        return token_.get();
    }

    Function function_;
    CallbackIdentity identity_;
    std::string_view name_;
    std::weak_ptr<const void> owner_;
    bool hasOwner_ = false;
    std::shared_ptr<char> token_;
};

namespace Detail {

template <class M>
struct MethodSignature;
template <class C, class... Params>
struct MethodSignature<void (C::*)(Params...)> {
    using Type = Callback<std::decay_t<Params>...>;
};
template <class C, class... Params>
struct MethodSignature<void (C::*)(Params...) const> {
    using Type = Callback<std::decay_t<Params>...>;
};

}  // namespace Detail

// Bind<&View::OnValue>(this): the callback type follows from the method's parameters.
template <auto Method, class Owner>
auto Bind(Owner* object) {
    return Detail::MethodSignature<decltype(Method)>::Type::template Of<Method>(object);
}

}  // namespace Skein
