#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <msgpack.hpp>

namespace Skein::ServerObjects {

// The stream a MessagePack packer writes to: appends to a byte vector.
class ByteSink {
public:
    explicit ByteSink(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    // The name the packer calls.
    void write(const char* data, std::size_t size) {
        const auto* first = reinterpret_cast<const std::uint8_t*>(data);
        bytes_.insert(bytes_.end(), first, first + size);
    }

private:
    std::vector<std::uint8_t>& bytes_;
};

using MessagePacker = msgpack::packer<ByteSink>;

}  // namespace Skein::ServerObjects
