#include "MessagePackMembers.h"

#include <cassert>
#include <limits>
#include <span>

#include "MessageSerializationError.h"

namespace Skein::ServerObjects::MessagePackMembers {

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = (lead & 0xE0) == 0xC0   ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                   : (lead & 0xF8) == 0xF0 ? 4
                                                           : 0;
        if (length == 0) {
            return false;
        }
        constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        std::uint32_t codePoint = lead & (0x7Fu >> length);
        if (text.size() - i < length) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        if (codePoint < kSmallest[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

std::uint32_t CountOf(std::size_t size) {
    assert(size <= std::numeric_limits<std::uint32_t>::max() &&
           "MessagePackMembers::Pack: more than MessagePack can count");
    return static_cast<std::uint32_t>(size);
}

void PackText(MessagePacker& packer, std::string_view text) {
    const std::uint32_t size = CountOf(text.size());
    packer.pack_str(size);
    packer.pack_str_body(text.data(), size);
}

// A string item (not nil) as UTF-8 text.
std::string ReadText(const msgpack::object& item, std::string_view what) {
    if (item.type != msgpack::type::STR) {
        throw MessageSerializationError(std::string(what) + " is not a string");
    }
    const std::string_view text(item.via.str.ptr, item.via.str.size);
    if (!IsUtf8(text)) {
        throw MessageSerializationError(std::string(what) + " is not UTF-8");
    }
    return std::string(text);
}

std::int32_t ReadInt32(const msgpack::object& item) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    switch (item.type) {
        case msgpack::type::POSITIVE_INTEGER:
            if (item.via.u64 <= static_cast<std::uint64_t>(kMax)) {
                return static_cast<std::int32_t>(item.via.u64);
            }
            break;
        case msgpack::type::NEGATIVE_INTEGER:
            if (item.via.i64 >= kMin) {
                return static_cast<std::int32_t>(item.via.i64);
            }
            break;
        case msgpack::type::NIL:
            throw MessageSerializationError("nil for a number");
        default:
            throw MessageSerializationError("not an integer");
    }
    throw MessageSerializationError("integer out of the 32-bit range");
}

std::vector<std::string> ReadValues(const msgpack::object& item) {
    if (item.type != msgpack::type::ARRAY) {
        throw MessageSerializationError("header values are not an array");
    }
    const std::span<const msgpack::object> elements(item.via.array.ptr, item.via.array.size);
    std::vector<std::string> values;
    values.reserve(elements.size());
    for (const msgpack::object& element : elements) {
        values.push_back(ReadText(element, "a header value"));
    }
    return values;
}

}  // namespace

void Pack(MessagePacker& packer, const std::optional<std::string>& text) {
    if (text) {
        PackText(packer, *text);
    } else {
        packer.pack_nil();
    }
}

void Pack(MessagePacker& packer, const std::optional<HeaderDictionary>& headers) {
    if (!headers) {
        packer.pack_nil();
        return;
    }
    packer.pack_map(CountOf(headers->size()));
    for (const auto& [name, values] : *headers) {
        PackText(packer, name);
        packer.pack_array(CountOf(values.size()));
        for (const std::string& value : values) {
            PackText(packer, value);
        }
    }
}

void Pack(MessagePacker& packer, const std::optional<AbsoluteUri>& uri) {
    if (uri) {
        PackText(packer, uri->Text());
    } else {
        packer.pack_nil();
    }
}

void Pack(MessagePacker& packer, std::int32_t number) {
    packer.pack_int32(number);
}

void Pack(MessagePacker& packer, HttpStatusCode code) {
    packer.pack_int32(static_cast<std::int32_t>(code));
}

void PackName(MessagePacker& packer, std::string_view name) {
    PackText(packer, name);
}

void Unpack(const msgpack::object& item, std::optional<std::string>& text) {
    if (item.type != msgpack::type::NIL) {
        text = ReadText(item, "the value");
    }
}

void Unpack(const msgpack::object& item, std::optional<HeaderDictionary>& headers) {
    if (item.type == msgpack::type::NIL) {
        return;
    }
    if (item.type != msgpack::type::MAP) {
        throw MessageSerializationError("the value is not a map");
    }
    HeaderDictionary read;
    for (const msgpack::object_kv& pair : std::span(item.via.map.ptr, item.via.map.size)) {
        std::string name = ReadText(pair.key, "a header name");
        std::vector<std::string> values = ReadValues(pair.val);
        if (!read.emplace(std::move(name), std::move(values)).second) {
            throw MessageSerializationError("a header name occurs twice");
        }
    }
    headers = std::move(read);
}

void Unpack(const msgpack::object& item, std::optional<AbsoluteUri>& uri) {
    if (item.type == msgpack::type::NIL) {
        return;
    }
    std::string text = ReadText(item, "the value");
    if (!AbsoluteUri::IsAbsoluteUri(text)) {
        throw MessageSerializationError("the value is not an absolute URI");
    }
    uri.emplace(std::move(text));
}

void Unpack(const msgpack::object& item, std::int32_t& number) {
    number = ReadInt32(item);
}

void Unpack(const msgpack::object& item, HttpStatusCode& code) {
    code = static_cast<HttpStatusCode>(ReadInt32(item));
}

}  // namespace Skein::ServerObjects::MessagePackMembers
