#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/settings/settings_reader.h"

namespace brawn {
namespace {

using Variables = std::map<std::string, std::string>;

SettingsReader::Result read(const std::string& text, const Variables& variables = {}) {
    return SettingsReader::read(text, [&variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    });
}

TEST(SettingsReaderTest, DefaultsSendNothingAboutThePlayerAnywhere) {
    for (const std::string& text : {std::string(), SettingsReader::documentedTemplate()}) {
        const auto result = read(text);
        EXPECT_TRUE(result.problems.empty());
        EXPECT_TRUE(result.settings.analyticsEndpoint.empty());
        EXPECT_FALSE(result.settings.analyticsAllowHttp);
        EXPECT_EQ(result.settings.probeAddress, "https://example.com/");
    }
    const std::string documented = SettingsReader::documentedTemplate();
    for (const char* key :
         {"analytics_endpoint", "analytics_allow_http", "probe_address", "render_scale"}) {
        EXPECT_NE(documented.find(std::string("# ") + key + " = "), std::string::npos) << key;
    }
}

TEST(SettingsReaderTest, TheFileSetsAndTheEnvironmentOverrides) {
    const auto result = read("# mine\n"
                             "  analytics_endpoint = https://collect.test/events  \n"
                             "\n"
                             "probe_address=https://probe.test/\n"
                             "probe_address = https://later.test/\n",
                             {{"BRAWN_PROBE_ADDRESS", "https://env.test/"}, {"BRAWN_OTHER", "x"}});
    EXPECT_TRUE(result.problems.empty()) << result.problems.front();
    EXPECT_EQ(result.settings.analyticsEndpoint, "https://collect.test/events");
    EXPECT_EQ(result.settings.probeAddress, "https://env.test/");
    EXPECT_EQ(SettingsReader::variableFor("probe_address"), "BRAWN_PROBE_ADDRESS");
}

struct BadSetting {
    std::string text;
    Variables variables;
    // The one problem line names this.
    std::string says;
};

class BadSettingTest : public ::testing::TestWithParam<BadSetting> {};

TEST_P(BadSettingTest, GivesOneLineAndLeavesTheSettingAsItWas) {
    const auto result =
        read("probe_address = https://kept.test/\n" + GetParam().text, GetParam().variables);
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_NE(result.problems[0].find(GetParam().says), std::string::npos) << result.problems[0];
    EXPECT_EQ(result.settings.probeAddress, "https://kept.test/");
    EXPECT_FALSE(result.settings.analyticsAllowHttp);
    EXPECT_TRUE(result.settings.analyticsEndpoint.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSettingTest,
    ::testing::Values(
        BadSetting{"colour = blue\n", {}, "line 2: unknown key 'colour'"},
        BadSetting{"just words\n", {}, "line 2: not 'key = value'"},
        BadSetting{"probe_address = ftp://files.test/\n", {}, "line 2: probe_address"},
        BadSetting{"probe_address = https://\n", {}, "not a web address"},
        BadSetting{"probe_address = https://a b.test/\n", {}, "not a web address"},
        BadSetting{"probe_address = file:///etc/passwd\n", {}, "not a web address"},
        BadSetting{"analytics_allow_http = maybe\n", {}, "not true or false"},
        BadSetting{"", {{"BRAWN_PROBE_ADDRESS", "nowhere"}}, "BRAWN_PROBE_ADDRESS"},
        BadSetting{"analytics_endpoint = http://collect.test/events\n", {}, "plain http"},
        BadSetting{"", {{"BRAWN_ANALYTICS_ENDPOINT", "HTTP://collect.test/"}}, "plain http"},
        BadSetting{"render_scale = 0.1\n", {}, "render_scale is not auto or a number"},
        BadSetting{"render_scale = 1.5\n", {}, "render_scale"},
        BadSetting{"render_scale = half\n", {}, "render_scale"},
        BadSetting{"", {{"BRAWN_RENDER_SCALE", "0.5x"}}, "BRAWN_RENDER_SCALE"}));

TEST(SettingsReaderTest, TheRenderScaleIsAutoOrAShareOfTheWindow) {
    EXPECT_FALSE(read("").settings.renderScale);
    EXPECT_EQ(read("render_scale = 0.5\n").settings.renderScale, 0.5f);
    EXPECT_EQ(read("render_scale = 0.25\n", {{"BRAWN_RENDER_SCALE", "1"}}).settings.renderScale,
              1.0f);
    EXPECT_FALSE(
        read("render_scale = 0.5\n", {{"BRAWN_RENDER_SCALE", "AUTO"}}).settings.renderScale);
}

TEST(SettingsReaderTest, PlainHttpIsUsedOnlyWhenAllowedAndNoAddressIsEverEchoed) {
    const auto allowed = read("analytics_endpoint = http://collect.test/events\n"
                              "analytics_allow_http = true\n");
    EXPECT_TRUE(allowed.problems.empty());
    EXPECT_EQ(allowed.settings.analyticsEndpoint, "http://collect.test/events");

    const auto byEnvironment = read("analytics_endpoint = http://collect.test/events\n",
                                    {{"BRAWN_ANALYTICS_ALLOW_HTTP", "yes"}});
    EXPECT_EQ(byEnvironment.settings.analyticsEndpoint, "http://collect.test/events");

    // An address may carry a token: a problem names where it came from, never what it is.
    const auto refused = read("analytics_endpoint = http://user:s3cret@collect.test/\n"
                              "probe_address = https://user:t0ken@ bad\n");
    ASSERT_EQ(refused.problems.size(), 2u);
    for (const std::string& problem : refused.problems) {
        EXPECT_EQ(problem.find("s3cret"), std::string::npos) << problem;
        EXPECT_EQ(problem.find("t0ken"), std::string::npos) << problem;
    }
}

} // namespace
} // namespace brawn
