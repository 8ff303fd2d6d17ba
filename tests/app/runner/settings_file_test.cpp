#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/runner/settings_file.h"
#include "platform/core/log.h"
#include "platform/prefs/store_test_support.h"

namespace brawn::app {
namespace {

namespace fs = std::filesystem;

int warnings(const test::LogCapture& log) {
    int count = 0;
    for (const auto& [level, line] : log.lines()) {
        count += level == Log::Level::Warning;
    }
    return count;
}

TEST(SettingsFileTest, ANewDataDirectoryGetsADocumentedFileThatChangesNothing) {
    test::TempDir dir;
    test::LogCapture log;
    const Settings first = loadSettings(dir.path());
    ASSERT_TRUE(fs::is_regular_file(dir.path() / settingsFileName));
    EXPECT_NE(test::readFile(dir.path() / settingsFileName).find("# probe_address = "),
              std::string::npos);
    const Settings again = loadSettings(dir.path());
    EXPECT_EQ(first.probeAddress, Settings{}.probeAddress);
    EXPECT_EQ(again.probeAddress, Settings{}.probeAddress);
    EXPECT_EQ(warnings(log), 0);

    test::writeFile(dir.path() / settingsFileName, "probe_address = https://probe.test/\n");
    EXPECT_EQ(loadSettings(dir.path()).probeAddress, "https://probe.test/");
}

TEST(SettingsFileTest, AFileThatCannotBeUsedGivesOneWarningAndTheDefaults) {
    for (const std::string kind : {"directory", "huge"}) {
        test::TempDir dir;
        const fs::path file = dir.path() / settingsFileName;
        if (kind == "directory") {
            fs::create_directories(file);
        } else {
            test::writeFile(file,
                            "probe_address = https://probe.test/\n" + std::string(64 * 1024, '#'));
        }
        test::LogCapture log;
        EXPECT_EQ(loadSettings(dir.path()).probeAddress, Settings{}.probeAddress) << kind;
        EXPECT_EQ(warnings(log), 1) << kind;
    }
}

} // namespace
} // namespace brawn::app
