/*
 * Checks that the builder turns a chain of calls that refer to states and parameters by name into
 * a controller that uses indices, and that a faulty chain ends in std::invalid_argument. One test
 * builds a valid controller with two layers and reads it back; the other runs a table of faults,
 * each written onto a fresh builder. The order of calls matters: states belong to the layer opened
 * last, and a condition belongs to the transition written before it.
 */
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/animation/animator_controller_builder.h"

namespace brawn {
namespace {

TEST(AnimatorControllerBuilder, ResolvesNamesIntoLayersStatesAndParameters) {
    auto controller = AnimatorControllerBuilder("Fighter")
                          .floatParameter("point", 0.5f)
                          .intParameter("result", 3)
                          .boolParameter("tired", true)
                          .triggerParameter("hit")
                          .state("Idle", 2.0f, true)
                          .state("Blend Tree", 1.0f, true)
                          .transition("Idle", "Blend Tree")
                          .when("result", Condition::Equals, 10)
                          .anyStateTransition("Idle")
                          .when("hit", Condition::If)
                          .layer("Face")
                          .state("Calm", 1.0f, true)
                          .state("Smile", 1.0f, false)
                          .defaultState("Smile")
                          .build();

    EXPECT_EQ(controller->name(), "Fighter");
    ASSERT_EQ(controller->parameters().size(), 4u);
    // Each default is read from the member that fits the type the parameter was declared with.
    EXPECT_EQ(controller->parameters()[0].defaultValue.f, 0.5f);
    EXPECT_EQ(controller->parameters()[1].defaultValue.i, 3);
    EXPECT_TRUE(controller->parameters()[2].defaultValue.b);
    // Parameters are numbered from 0 in the order written, so the fourth one has index 3.
    EXPECT_EQ(controller->parameterIndex("hit"), 3);
    // An unknown name gives -1 and no exception, so a caller must check the result before using it
    // as an index.
    EXPECT_EQ(controller->parameterIndex("missing"), -1);

    ASSERT_EQ(controller->layerCount(), 2);
    const AnimatorLayer& base = controller->layers()[0];
    // States written before the first layer call go into a layer that the builder names itself.
    EXPECT_EQ(base.name, "Base Layer");
    // Without a defaultState call the layer starts in its first state, here Idle.
    EXPECT_EQ(base.defaultState, 0);
    ASSERT_EQ(base.transitions.size(), 2u);
    // Any-state transitions come first, whatever the order they were written in.
    EXPECT_EQ(base.transitions[0].from, AnimatorTransition::anyState);
    EXPECT_EQ(base.transitions[1].from, 0);
    EXPECT_EQ(base.transitions[1].to, 1);
    EXPECT_EQ(controller->layers()[1].name, "Face");
    // State indices count within their layer: Smile is the fourth state written but the second of
    // "Face", hence 1.
    EXPECT_EQ(controller->layers()[1].defaultState, 1);
}

// One faulty chain of calls. The fault text also becomes the test's name, so it must differ from
// the others and contain just letters, digits and spaces.
struct BadController {
    const char* fault;
    std::function<void(AnimatorControllerBuilder&)> author;
};

class AnimatorControllerBuilderFaults : public testing::TestWithParam<BadController> {};

TEST_P(AnimatorControllerBuilderFaults, RaiseInvalidArgument) {
    // The chain and build() both run inside the check, so a fault may be raised by the call that
    // makes it or be found only when building.
    EXPECT_THROW(
        {
            AnimatorControllerBuilder builder("Broken");
            GetParam().author(builder);
            builder.build();
        },
        std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorControllerBuilderFaults,
    testing::Values(
        BadController{"no state", [](auto&) {}},
        BadController{"empty layer", [](auto& b) { b.state("A", 1, true).layer("Empty"); }},
        BadController{"duplicate parameter",
                      [](auto& b) { b.intParameter("p").floatParameter("p"); }},
        BadController{"duplicate state",
                      [](auto& b) { b.state("A", 1, true).state("A", 1, true); }},
        BadController{"zero length", [](auto& b) { b.state("A", 0, true); }},
        BadController{"unknown target",
                      [](auto& b) { b.state("A", 1, true).transition("A", "B"); }},
        BadController{"unknown default", [](auto& b) { b.state("A", 1, true).defaultState("B"); }},
        BadController{"unknown parameter",
                      [](auto& b) {
                          // Both states and the transition are valid, which leaves the undeclared
                          // "p" as the only fault.
                          b.state("A", 1, true)
                              .state("B", 1, true)
                              .transition("A", "B")
                              .when("p", Condition::If);
                      }},
        BadController{"equality on a float",
                      [](auto& b) {
                          // The parameter exists this time, but a float cannot be tested for
                          // equality.
                          b.floatParameter("p")
                              .state("A", 1, true)
                              .anyStateTransition("A")
                              .when("p", Condition::Equals, 1);
                      }},
        BadController{"comparison on a bool",
                      [](auto& b) {
                          // True and false have no order to compare, so Greater is refused for a
                          // bool.
                          b.boolParameter("p")
                              .state("A", 1, true)
                              .anyStateTransition("A")
                              .when("p", Condition::Greater, 0);
                      }},
        BadController{
            "condition without transition",
            [](auto& b) { b.intParameter("p").state("A", 1, true).when("p", Condition::Less); }},
        BadController{"negative exit time",
                      [](auto& b) { b.state("A", 1, true).anyStateTransition("A").exitTime(-1); }}),
    [](const testing::TestParamInfo<BadController>& info) {
        // Works on a copy because the parameter is const. GoogleTest takes no spaces in these
        // names, so "zero length" becomes "zero_length".
        std::string name = info.param.fault;
        for (char& c : name) {
            if (c == ' ') {
                c = '_';
            }
        }
        return name;
    });

} // namespace
} // namespace brawn
