#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include <msgpack.hpp>

// Reading message bodies that come from outside. The limits fit the REST messages: the
// message's array or map, its map of header fields, and each field's list of values.
namespace Skein::ServerObjects::MessagePackInput {

inline constexpr std::size_t kMaxDepth = 3;        // nested arrays and maps
inline constexpr std::size_t kMaxItems = 256;      // elements of an array, pairs of a map
inline constexpr std::size_t kMaxBytes = 1 << 20;  // of one string, binary or extension

// The one MessagePack item that `bytes` holds, from its first byte to its last. Throws
// MessageSerializationError for malformed data, an item beyond the limits, or bytes left
// over. Strings in the item point into `bytes`, which must outlive the handle.
msgpack::object_handle UnpackWhole(std::span<const std::uint8_t> bytes);

}  // namespace Skein::ServerObjects::MessagePackInput
