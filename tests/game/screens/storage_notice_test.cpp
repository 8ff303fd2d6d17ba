/*
 * Checks when the notice about failing saves appears and when it goes away. The fixture moves an
 * in-memory store into the game harness and keeps a pointer to it, so a test can flip `full` while
 * the game runs. The store then reports that it is not saving, and after a frame or more the test
 * looks for the "StorageNotice" object in the scene.
 */
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/flow/ui_manager.h"
#include "platform/core/scene.h"
#include "platform/prefs/preference_store.h"

#include "support/game/game_harness.h"

namespace brawn {
namespace {

// An in-memory store whose disk the test fills up and frees.
class DiskStore final : public PreferenceStore {
public:
    bool full = false;

protected:
    int readInt(std::string_view key, int defaultValue) const override {
        const auto it = ints_.find(std::string(key));
        return it != ints_.end() ? it->second : defaultValue;
    }
    float readFloat(std::string_view, float defaultValue) const override { return defaultValue; }
    bool contains(std::string_view key) const override {
        return ints_.count(std::string(key)) != 0;
    }
    void writeInt(std::string_view key, int value) override { ints_[std::string(key)] = value; }
    void writeFloat(std::string_view, float) override {}
    // Only this report depends on `full`; writeInt goes on storing values, so a full disk changes
    // no progress the game reads back.
    bool saving() const override { return !full; }

private:
    std::map<std::string, int> ints_;
};

class StorageNoticeTest : public ::testing::Test {
protected:
    StorageNoticeTest() {
        auto store = std::make_unique<DiskStore>();
        // Taken before the move below empties `store`. The test does not own the object through
        // `disk`.
        disk = store.get();
        game = std::make_unique<test::GameHarness>(std::move(store));
        game->frames(3);
    }

    bool shown() { return game->scene().find("StorageNotice") != nullptr; }

    DiskStore* disk = nullptr;
    std::unique_ptr<test::GameHarness> game;
};

TEST_F(StorageNoticeTest, ShowsOnceWhileSavingFailsUntilClosedEvenAcrossReloads) {
    EXPECT_FALSE(shown());
    disk->full = true;
    game->frames(1);
    ASSERT_TRUE(shown());
    game->click("StorageNoticeClose");
    game->frames(1);
    EXPECT_FALSE(shown());

    UiManager::Instance->RestartGame();
    game->frames(3);
    EXPECT_FALSE(shown());
    // A recovery and a second failure do not bring a closed notice back either.
    disk->full = false;
    game->frames(2);
    disk->full = true;
    game->frames(2);
    EXPECT_FALSE(shown());
}

TEST_F(StorageNoticeTest, GoesByItselfWhenSavingWorksAgain) {
    disk->full = true;
    game->frames(1);
    ASSERT_TRUE(shown());
    disk->full = false;
    game->frames(1);
    EXPECT_FALSE(shown());
}

} // namespace
} // namespace brawn
