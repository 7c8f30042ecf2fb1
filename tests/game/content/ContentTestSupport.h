#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameTestSupport.h"

namespace ContentTesting {

using Texts = std::vector<std::string>;

using GameTesting::ListenerScope;

// Test services, an empty default store, no stored-settings mirror and a fresh engine.
class ContentTest : public GameTesting::GameTest {
protected:
    // The messages logged at `level`, in order.
    Texts Logged(engine::LogLevel level) const {
        Texts messages;
        for (const auto& line : console->Lines()) {
            if (line.level == level) {
                messages.push_back(line.message);
            }
        }
        return messages;
    }
};

}  // namespace ContentTesting
