#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/settings_file.h"
#include "platform/core/log.h"
#include "platform/prefs/store_test_support.h"
#include "platform/settings/settings_reader.h"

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

// Limits the size of the files this process writes, as a nearly full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Past the limit a write fails instead of ending the process.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

// The documented file is written whole or not at all, and a start that finds none, or an empty
// one (left by an older game on a full disk), writes it; a person's own file is never touched.
TEST(SettingsFileTest, TheDocumentedFileIsWrittenWholeOrNotAtAllAndFilledInLater) {
    struct Case {
        const char* name;
        std::optional<std::string> before; // the file's text at start, if there is one
        bool fullDisk;
        std::optional<std::string> after; // how the file starts afterwards, if there is one
    };
    const std::string documented = SettingsReader::documentedTemplate().substr(0, 40);
    for (const Case& c :
         std::vector<Case>{{"missing", std::nullopt, false, documented},
                           {"empty", "", false, documented},
                           {"missing, disk full", std::nullopt, true, std::nullopt},
                           {"empty, disk full", "", true, ""},
                           {"edited", "probe_address =\n", false, "probe_address =\n"}}) {
        test::TempDir dir;
        const fs::path file = dir.path() / settingsFileName;
        if (c.before) {
            test::writeFile(file, *c.before);
        }
        test::LogCapture log;
        {
            std::optional<FileSizeLimit> limit;
            if (c.fullDisk) {
                limit.emplace(16);
            }
            loadSettings(dir.path());
        }
        EXPECT_EQ(warnings(log), 0) << c.name;
        if (!c.after) {
            EXPECT_FALSE(fs::exists(file)) << c.name;
        } else {
            EXPECT_EQ(test::readFile(file).substr(0, c.after->size()), *c.after) << c.name;
        }
        // Nothing half written is left beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()),
                  c.before || c.after ? 1 : 0)
            << c.name;
    }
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
