#pragma once

#include <cstdint>
#include <span>
#include <string>

// The standard Base64 encoding: the alphabet A-Z a-z 0-9 '+' '/', padded with '=' to a
// multiple of four characters.
namespace Skein::ServerObjects::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);

}  // namespace Skein::ServerObjects::Base64
