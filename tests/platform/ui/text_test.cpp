/*
 * Checks what a Text component reports to the trace when its text changes. The fixture's sink
 * turns each trace call into one line of type and JSON, which the test compares as a whole.
 */
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/core/trace.h"
#include "platform/ui/text.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Trace::setSink([this](std::string_view type, nlohmann::json fields) {
            lines.push_back(std::string(type) + " " + fields.dump());
        });
    }
    // The sink holds a pointer to this fixture, so it must go before `lines` is destroyed.
    void TearDown() override { Trace::setSink(nullptr); }

    test::EngineHarness harness;
    std::vector<std::string> lines;
};

TEST_F(TextTest, EachChangeOfTheTextIsTracedOnce) {
    Text* label = nullptr;
    harness.load(
        [&](Scene& scene) { label = &scene.createObject("coinTxt").addComponent<Text>(); });
    label->setText("100");
    // Setting an equal text adds no line.
    label->setText("100");
    label->setText("<b>120</b>");
    EXPECT_EQ(lines,
              (std::vector<std::string>{R"(text {"object":"coinTxt","text":"100"})",
                                        R"(text {"object":"coinTxt","text":"<b>120</b>"})"}));
    EXPECT_EQ(label->text(), "<b>120</b>");
}

} // namespace
} // namespace brawn
