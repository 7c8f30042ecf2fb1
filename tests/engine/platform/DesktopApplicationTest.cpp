/*
 * Checks what the desktop application reports about its surroundings: the language from the locale
 * variables, the platform, and a quit flag that stays down until Quit is called.
 */
#include <gtest/gtest.h>

#include "PlatformTestFolder.h"
#include "engine/platform/DesktopApplication.h"
#include "engine/services/LocaleLanguage.h"

namespace engine {
namespace {

class DesktopApplicationTest : public PlatformTestFolder {};

TEST_F(DesktopApplicationTest, TheLanguageComesFromTheLocaleVariables) {
    // Cleared first, since a variable left over from the machine running the test could decide the
    // language.
    for (const char* name : LocaleLanguage::kVariables) {
        UnsetVariable(name);
    }
    // The value C names no language, so the search must go on to LANG.
    SetVariable("LC_MESSAGES", "C");
    SetVariable("LANG", "zh_TW.UTF-8");
    EXPECT_EQ(DesktopApplication(Folder()).GetSystemLanguage(), SystemLanguage::ChineseTraditional);
}

TEST_F(DesktopApplicationTest, ItIsADesktopLinuxThatQuitsOnlyWhenAsked) {
    DesktopApplication application(Folder() / "assets");
    EXPECT_EQ(application.Platform(), RuntimePlatform::LinuxDesktop);
    EXPECT_TRUE(application.OperatingSystem().starts_with("Linux "))
        << application.OperatingSystem();
    EXPECT_FALSE(application.Version().empty());
    EXPECT_FALSE(application.QuitRequested());
    application.Quit();
    EXPECT_TRUE(application.QuitRequested());
}

}  // namespace
}  // namespace engine
