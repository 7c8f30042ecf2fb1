#include "MessageHookRegistry.h"

#include <unordered_map>
#include <utility>

namespace Skein::ServerObjects {
namespace {

std::unordered_map<std::type_index, std::vector<MessageHookRegistry::Hook>>& Hooks() {
    static std::unordered_map<std::type_index, std::vector<MessageHookRegistry::Hook>> hooks;
    return hooks;
}

}  // namespace

void MessageHookRegistry::Register(std::type_index messageType, Hook hook) {
    Hooks()[messageType].push_back(std::move(hook));
}

std::vector<MessageHookRegistry::Hook> MessageHookRegistry::HooksOf(std::type_index messageType) {
    const auto found = Hooks().find(messageType);
    return found == Hooks().end() ? std::vector<Hook>{} : found->second;
}

void MessageHookRegistry::Clear() {
    Hooks().clear();
}

}  // namespace Skein::ServerObjects
