#include "TypeDesc.h"

namespace Skein {

bool TypeDesc::Accepts(const TypeDesc& source) const {
    if (this == &source || kind == TypeKind::Object) {
        return true;
    }
    for (const BaseType& base : source.bases) {
        if (Accepts(*base.type)) {
            return true;
        }
    }
    return false;
}

void* TypeDesc::UpcastTo(const TypeDesc& target, void* object) const {
    if (this == &target) {
        return object;
    }
    for (const BaseType& base : bases) {
        if (void* found = base.type->UpcastTo(target, base.upcast(object))) {
            return found;
        }
    }
    return nullptr;
}

const EnumMember* TypeDesc::FindEnumMember(std::int64_t value) const {
    for (const EnumMember& member : enumMembers) {
        if (member.value == value) {
            return &member;
        }
    }
    return nullptr;
}

}  // namespace Skein
