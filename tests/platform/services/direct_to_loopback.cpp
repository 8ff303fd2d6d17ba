#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// Requests in these tests must go straight to 127.0.0.1, whatever proxy the machine names.
class DirectToLoopback : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("no_proxy", "127.0.0.1", 1);
        setenv("NO_PROXY", "127.0.0.1", 1);
    }
};

const ::testing::Environment* const directToLoopback =
    ::testing::AddGlobalTestEnvironment(new DirectToLoopback);

} // namespace
