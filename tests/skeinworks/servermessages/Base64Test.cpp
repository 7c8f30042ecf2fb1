#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "skeinworks/servermessages/Base64.h"

namespace Skein::ServerObjects {
namespace {

TEST(Base64Test, EncodesTheStandardVectorsWithPadding) {
    const std::vector<std::pair<std::string, std::string>> vectors{
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        const std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
        EXPECT_EQ(Base64::Encode(bytes), encoded) << plain;
    }
}

TEST(Base64Test, UsesPlusAndSlashForTheLastTwoDigits) {
    EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>{0xFB, 0xEF, 0xFF}), "++//");
    EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>{0x00, 0x00, 0x00}), "AAAA");
}

}  // namespace
}  // namespace Skein::ServerObjects
