/*
 * Checks the snapshot taken of a UI: which elements it lists, in what order, and with what
 * rectangles. SetUp() builds one scene of visible and invisible elements, and the two tests
 * snapshot it with and without a text measure. The scene is laid out with y up from the bottom,
 * while the snapshot counts y down from the top, so expected values subtract an element's top edge
 * from 1920.
 */
#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_intent.h"
#include "platform/ui/text.h"
#include "platform/ui/text_measure.h"
#include "platform/ui/ui_snapshot.h"
#include "platform/ui/ui_system.h"

#include "support/engine_harness.h"
#include "ui_scene.h"

namespace brawn {
namespace {

// Letters that fill the left half of the label's rectangle, in two colours.
class HalfMeasure final : public TextMeasure {
public:
    // Half the width sets measured ink clearly apart from the full rectangle used when no measure
    // is given.
    TextInk measure(const Text&, const Rect& rect, Color color) const override {
        return {{rect.x, rect.y, rect.width / 2, rect.height}, {color, Color::black()}};
    }
};

class UiSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.load([&](Scene& scene) {
            SceneObject& canvas = test::addCanvas(scene, "Canvas").object();
            Image& bar = test::addImage(scene, canvas, "Bar", test::at({100, 1700}, {400, 50}));
            bar.setType(Image::Type::Filled);
            bar.setFillAmount(0.25f);
            test::addImage(scene, canvas, "Hidden", test::at({0, 0}, {50, 50}))
                .setColor({1, 1, 1, 0});
            Image& face = test::addImage(scene, canvas, "Buy", test::at({200, 100}, {300, 120}));
            face.object().addComponent<Button>().setInteractable(false);
            // Anchored to all four corners with no extra size, the label has exactly the button's
            // rectangle.
            SceneObject& label = test::addElement(scene, face.object(), "BuyLabel",
                                                  {Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0)})
                                     .object();
            Text& text = label.addComponent<Text>();
            text.setText("BUY");
            text.setOutline(Color::black(), 2);
            // Names the object the label is drawn on; the snapshot gives it back as an index in
            // drawnOn.
            label.addComponent<LayoutIntent>().drawnOn = face.object();
            test::addElement(scene, canvas, "Blank", test::at({0, 500}, {50, 50}))
                .object()
                .addComponent<Text>()
                .setText("  ");
        });
    }

    test::EngineHarness harness;
};

TEST_F(UiSnapshotTest, RecordsWhatIsDrawnTopDownInTheReferenceFrame) {
    const HalfMeasure measure;
    const UiSnapshot s = takeUiSnapshot(harness.engine().ui(), &measure);
    EXPECT_EQ(s.frame, Vec2(1080, 1920));
    // Neither the transparent image nor the blank label can be seen.
    ASSERT_EQ(s.elements.size(), 3u);

    const UiElement& bar = s.elements[0];
    EXPECT_EQ(bar.name, "Bar");
    // The bar's top edge is 1700 + 50 = 1750, so y is 170. A quarter of its width of 400 is 100.
    EXPECT_EQ(bar.rect, (Rect{100, 1920 - 1750, 100, 50})) << "only the filled quarter, y down";

    const UiElement& buy = s.elements[1];
    EXPECT_EQ(buy.kind, UiElement::Kind::Button);
    EXPECT_FALSE(buy.interactable);
    EXPECT_EQ(buy.rect, (Rect{200, 1920 - 220, 300, 120}));

    const UiElement& label = s.elements[2];
    EXPECT_EQ(label.kind, UiElement::Kind::Text);
    EXPECT_EQ(label.text, "BUY");
    // Both this and `within` are positions in s.elements, where 1 is the button.
    EXPECT_EQ(label.drawnOn, 1);
    EXPECT_EQ(label.within, std::vector<int>{1});
    // The measured letters, grown by the outline.
    EXPECT_EQ(label.ink, (Rect{198, 1920 - 222, 154, 124}));
    EXPECT_EQ(label.inkColors.size(), 2u);
    EXPECT_EQ(label.outlineWidth, 2.0f);
}

TEST_F(UiSnapshotTest, WithoutAMeasureALabelFillsItsRectangle) {
    const UiSnapshot s = takeUiSnapshot(harness.engine().ui());
    ASSERT_EQ(s.elements.size(), 3u);
    // The whole width of 300 plus the outline on both sides gives 304.
    EXPECT_EQ(s.elements[2].ink, (Rect{198, 1920 - 222, 304, 124}));
}

} // namespace
} // namespace brawn
