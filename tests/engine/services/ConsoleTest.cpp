/*
 * Checks what SystemConsole writes to stderr and to its log file. Each test captures stderr, lets
 * a console log and go out of scope, then compares the captured text and the lines read back from
 * the file. The fixture points the state folder into a temporary one, so UserFiles::LogFile gives
 * a path that starts out without a log. A capture has to be ended by GetCapturedStderr before
 * another can begin.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PlatformTestFolder.h"
#include "engine/services/SystemConsole.h"
#include "engine/services/UserFiles.h"

namespace engine {
namespace {

// A file that cannot be opened gives an empty list, so callers check the number of lines before
// they index into it.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The sizes are compared first because the subtraction is unsigned and would wrap for a text
// shorter than the ending.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class SystemConsoleTest : public PlatformTestFolder {};

TEST_F(SystemConsoleTest, LinesReachStderrAndTheLogFileWithTheirLevel) {
    const std::filesystem::path logFile = UserFiles::LogFile();
    ASSERT_EQ(logFile, Folder() / "state/tintwave/tintwave.log");
    testing::internal::CaptureStderr();
    {
        // The inner block destroys the console before the file is read, so nothing it might still
        // hold back is missed.
        SystemConsole console(logFile);
        console.Info("Successfully loaded level_1 from Resources.");
        console.Warning("Sound: click not found!");
        console.Error("Failed to load level data.");
        console.Exception(std::make_exception_ptr(std::runtime_error("listener failed")));
    }
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_EQ(stderrText,
              "info: Successfully loaded level_1 from Resources.\n"
              "warning: Sound: click not found!\n"
              "error: Failed to load level data.\n"
              "exception: listener failed\n");

    const std::vector<std::string> lines = ReadLines(logFile);
    ASSERT_EQ(lines.size(), 4u);
    // Only the ends are compared, since a line in the file has more in front of its level than the
    // same line on stderr.
    EXPECT_TRUE(EndsWith(lines[0], " info: Successfully loaded level_1 from Resources."))
        << lines[0];
    EXPECT_TRUE(EndsWith(lines[1], " warning: Sound: click not found!")) << lines[1];
    EXPECT_TRUE(EndsWith(lines[2], " error: Failed to load level data.")) << lines[2];
    EXPECT_TRUE(EndsWith(lines[3], " exception: listener failed")) << lines[3];
}

TEST_F(SystemConsoleTest, AMessageCannotForgeARecordOfItsOwn) {
    testing::internal::CaptureStderr();
    {
        SystemConsole console(UserFiles::LogFile());
        console.Info("Level Data:\nLevel Number: 1");
        // The line feed must come out as a new line indented by four spaces, and the carriage
        // return, escape and delete characters as the visible text \x0D, \x1B and \x7F. The tab
        // passes unchanged.
        console.Warning(
            "refused http://a\n2030-01-01 00:00:00.000 exception: forged\r\x1b[2J\x7f\tend");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "info: Level Data:\n    Level Number: 1\n"
              "warning: refused http://a\n    2030-01-01 00:00:00.000 exception: forged"
              "\\x0D\\x1B[2J\\x7F\tend\n");
    const std::vector<std::string> lines = ReadLines(UserFiles::LogFile());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "    Level Number: 1");
    EXPECT_EQ(lines[3].rfind("    2030-01-01", 0), 0u) << "the forged record is a continuation";
}

TEST_F(SystemConsoleTest, ALaterRunAppendsAndAnOversizedLogIsSetAside) {
    const std::filesystem::path logFile = UserFiles::LogFile();
    testing::internal::CaptureStderr();
    // Each temporary console is destroyed at the end of its statement, so these act as two runs,
    // one after the other.
    SystemConsole(logFile).Info("first run");
    SystemConsole(logFile).Info("second run");
    ASSERT_EQ(ReadLines(logFile).size(), 2u);

    // The filler alone is as long as the limit, so together with the two earlier lines the file is
    // over it when the third console opens it.
    std::ofstream(logFile, std::ios::app) << std::string(SystemConsole::kMaxLogFileBytes, 'x');
    SystemConsole(logFile).Info("third run");
    // The text is not needed, but the capture has to be ended.
    testing::internal::GetCapturedStderr();

    const std::vector<std::string> lines = ReadLines(logFile);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(EndsWith(lines[0], "info: third run"));
    std::filesystem::path old = logFile;
    old += ".old";
    // Strictly greater, because the old file must hold the first two lines as well as the filler.
    EXPECT_GT(std::filesystem::file_size(old), SystemConsole::kMaxLogFileBytes);
}

TEST_F(SystemConsoleTest, WhenTheLogFileCannotBeOpenedStderrLoggingGoesOn) {
    // The state folder is a file, so the log's folder cannot be made.
    std::ofstream(Folder() / "state") << "a file";
    testing::internal::CaptureStderr();
    {
        SystemConsole console(UserFiles::LogFile());
        console.Error("Failed to load level data.");
    }
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_NE(stderrText.find("warning: Console: cannot open the log file"), std::string::npos)
        << stderrText;
    // The message must be the last thing on stderr, after the warning about the file.
    EXPECT_TRUE(EndsWith(stderrText, "error: Failed to load level data.\n")) << stderrText;
}

}  // namespace
}  // namespace engine
