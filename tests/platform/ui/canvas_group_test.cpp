/*
 * Checks that alpha and interactability of canvas groups reach the elements below them. The
 * fixture nests a panel, a row and an icon, with a group on each of the first two and an image and
 * a button on the icon, so both groups act on the same element.
 */
#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

class CanvasGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.load([&](Scene& scene) {
            SceneObject& panel = scene.createObject("panel");
            outer = &panel.addComponent<CanvasGroup>();
            SceneObject& row = scene.createObject("row", &panel);
            inner = &row.addComponent<CanvasGroup>();
            SceneObject& icon = scene.createObject("icon", &row);
            image = &icon.addComponent<Image>();
            button = &icon.addComponent<Button>();
        });
    }

    // The scene objects own the components; the pointers below are borrowed and filled in by
    // SetUp.
    test::EngineHarness harness;
    CanvasGroup* outer = nullptr;
    CanvasGroup* inner = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
};

TEST_F(CanvasGroupTest, AlphaMultipliesDownTheHierarchy) {
    outer->setAlpha(0.5f);
    inner->setAlpha(0.5f);
    image->setColor({1, 0, 0, 0.8f});
    // The image's own alpha is multiplied by both groups: 0.8 * 0.5 * 0.5 = 0.2. Red stays as set.
    EXPECT_FLOAT_EQ(image->drawColor().a, 0.2f);
    EXPECT_FLOAT_EQ(image->drawColor().r, 1.0f);

    // Alpha is clamped, and a disabled group no longer counts.
    outer->setAlpha(3.0f);
    EXPECT_FLOAT_EQ(outer->alpha(), 1.0f);
    inner->setEnabled(false);
    EXPECT_FLOAT_EQ(image->drawColor().a, 0.8f);
}

TEST_F(CanvasGroupTest, AnyGroupAboveCanForbidInteraction) {
    EXPECT_TRUE(button->isInteractable());
    outer->setInteractable(false);
    EXPECT_FALSE(button->isInteractable());
    // interactable() is the button's own flag, which a group leaves alone; isInteractable() also
    // takes the groups above into account.
    EXPECT_TRUE(button->interactable());
    outer->setEnabled(false);
    EXPECT_TRUE(button->isInteractable());
}

} // namespace
} // namespace brawn
