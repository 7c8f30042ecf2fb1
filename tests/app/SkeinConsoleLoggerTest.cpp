/*
 * Sends one message of each kind through the framework's platform logger and checks that a memory
 * console receives them in order, each at its own level.
 */
#include "app/SkeinConsoleLogger.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/services/MemoryConsole.h"
#include "engine/services/Services.h"
#include "skeinworks/client/data/Platform.h"

namespace {

using engine::LogLevel;
using engine::MemoryConsole;

TEST(SkeinConsoleLoggerTest, FrameworkMessagesReachTheInstalledConsoleAtTheirLevel) {
    const auto console = std::make_shared<MemoryConsole>();
    engine::Services::SetConsole(console);
    const std::shared_ptr<Skein::ISkeinLogger> previous = Skein::Platform::Instance().logger;
    Skein::Platform::Instance().logger = std::make_shared<SkeinConsoleLogger>();
    Skein::ISkeinLogger& logger = *Skein::Platform::Instance().logger;
    logger.Log("log");
    logger.Warning("warning");
    logger.Error("error");
    // The exception travels as a pointer, and the line expected for it holds just the text of
    // what(), "thrown".
    logger.Exception(std::make_exception_ptr(std::logic_error("thrown")));
    // Logger and services are shared by the whole process, so both are put back before the check;
    // the local pointer keeps the console's lines readable after the reset.
    Skein::Platform::Instance().logger = previous;
    engine::Services::Reset();

    EXPECT_EQ(console->Lines(), (std::vector<MemoryConsole::Line>{
                                    {LogLevel::Info, "log"},
                                    {LogLevel::Warning, "warning"},
                                    {LogLevel::Error, "error"},
                                    {LogLevel::Exception, "thrown"},
                                }));
}

}  // namespace
