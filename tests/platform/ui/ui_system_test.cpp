/*
 * Checks how mouse and touch input become presses, clicks, drags and selection on UI elements. The
 * helpers write pointer state into the engine's Input and run frames, in which the UI system picks
 * the element under the pointer and calls its handlers. Results are read from click counters, from
 * logs written by recording components, or from the UI system itself. Derived fixtures add their
 * own objects to the shared scene through extraBuild().
 */
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/press_hold_on_close.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

#include "support/engine_harness.h"
#include "ui_scene.h"

namespace brawn {
namespace {

using Log = std::vector<std::string>;

// Positions and deltas are cut to whole pixels, so the logs compare exactly as strings. The delta
// is added only on request, as the recorders do for the begin and drag events.
std::string describe(const char* what, const PointerEvent& e, bool withDelta) {
    std::string s = std::string(what) + " " + std::to_string(static_cast<int>(e.position.x)) + "," +
                    std::to_string(static_cast<int>(e.position.y));
    if (withDelta) {
        s += " +" + std::to_string(static_cast<int>(e.delta.x)) + "," +
             std::to_string(static_cast<int>(e.delta.y));
    }
    return s;
}

// Writes every pointer event it takes into a log.
class PointerRecorder : public Component, public PointerHandler {
public:
    explicit PointerRecorder(Log& log) : log_(log) {}
    void onPointerDown(const PointerEvent& e) override {
        log_.push_back(describe("down", e, false));
    }
    void onPointerUp(const PointerEvent& e) override { log_.push_back(describe("up", e, false)); }
    void onPointerClick(const PointerEvent& e) override {
        log_.push_back(describe("click", e, false));
    }
    void onBeginDrag(const PointerEvent& e) override { log_.push_back(describe("begin", e, true)); }
    void onDrag(const PointerEvent& e) override { log_.push_back(describe("drag", e, true)); }
    void onEndDrag(const PointerEvent& e) override { log_.push_back(describe("end", e, false)); }

private:
    Log& log_;
};

// Takes drags only, so presses go on to what lies below it in the hierarchy.
class DragRecorder : public Component, public DragHandler {
public:
    explicit DragRecorder(Log& log) : log_(log) {}
    void onBeginDrag(const PointerEvent& e) override { log_.push_back(describe("begin", e, true)); }
    void onDrag(const PointerEvent& e) override { log_.push_back(describe("drag", e, true)); }
    void onEndDrag(const PointerEvent& e) override { log_.push_back(describe("end", e, false)); }

private:
    Log& log_;
};

// The exception text is part of the error that the test using this handler declares.
class ThrowingHandler : public Component, public PressHandler {
public:
    void onPointerDown(const PointerEvent&) override { throw std::runtime_error("broken"); }
};

// A button at (400..600, 400..600) of the reference screen, under a canvas group, with a label
// over it; an image without handlers at (700..800, 400..500); empty screen elsewhere.
class UiSystemTest : public ::testing::Test {
protected:
    // Building here rather than in a constructor lets the virtual extraBuild() reach the derived
    // fixture.
    void SetUp() override {
        harness.load([&](Scene& scene) {
            Canvas& canvas = test::addCanvas(scene, "canvas");
            SceneObject& panel = scene.createObject("panel", &canvas.object());
            group = &panel.addComponent<CanvasGroup>();
            Image& face = test::addImage(scene, panel, "button", test::at({400, 400}, {200, 200}));
            button = &face.object().addComponent<Button>();
            button->onClick.addListener([this] { ++clicks; });
            // Stretched over the whole button, so a ray at any point of the button meets the label
            // first.
            RectTransform& label = test::addElement(scene, face.object(), "label",
                                                    {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
            label.object().addComponent<Text>().setText("Play");
            plain =
                &test::addImage(scene, canvas.object(), "plain", test::at({700, 400}, {100, 100}))
                     .object();
            extraBuild(scene, canvas.object());
        });
    }
    // Runs last in the scene builder, after the shared objects exist. The second argument is the
    // main canvas.
    virtual void extraBuild(Scene&, SceneObject&) {}

    Input& input() { return harness.engine().input(); }
    UiSystem& ui() { return harness.engine().ui(); }
    // Position and button change before the same frame, so the press is seen at `p` and not at the
    // pointer's earlier place.
    void press(Vec2 p) {
        input().setMousePosition(p);
        input().setMouseButton(0, true);
        harness.frame();
    }
    void moveTo(Vec2 p) {
        input().setMousePosition(p);
        harness.frame();
    }
    // The pointer may jump here in the very frame the button lifts, with no separate move before
    // it.
    void release(Vec2 p) {
        input().setMousePosition(p);
        input().setMouseButton(0, false);
        harness.frame();
    }
    // Hands over a list with this finger alone, so any finger from an earlier call is gone.
    void touch(int finger, Vec2 p, TouchPhase phase) {
        input().setTouches({Touch{finger, p, Vec2(0), 0.0f, 1, phase}});
        harness.frame();
    }

    test::EngineHarness harness;
    CanvasGroup* group = nullptr;
    Button* button = nullptr;
    SceneObject* plain = nullptr;
    int clicks = 0;
};

TEST_F(UiSystemTest, MousePressAndReleaseOverButtonClicksOnce) {
    press({500, 500});
    // The label is on top; the press goes on up to the button.
    ASSERT_EQ(ui().raycast({500, 500})->object().name(), "label");
    // Holding the button down over several frames must neither click nor end the press.
    harness.frames(3);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(clicks, 0);
    // The pointer has moved by 20 pixels on each axis but is still over the button, so the click
    // counts.
    release({520, 480});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
    // Later frames must not repeat the click.
    harness.frames(2);
    EXPECT_EQ(clicks, 1);
}

struct NoClickCase {
    const char* name;
    std::function<void(Button&, CanvasGroup&)> alter;
    Vec2 pressAt;
    Vec2 releaseAt;
    friend void PrintTo(const NoClickCase& c, std::ostream* os) { *os << c.name; }
};

class UiSystemNoClick : public UiSystemTest, public ::testing::WithParamInterface<NoClickCase> {};

TEST_P(UiSystemNoClick, ButtonIsNotClicked) {
    // The change is made before the press, so it governs the whole press and release.
    GetParam().alter(*button, *group);
    press(GetParam().pressAt);
    release(GetParam().releaseAt);
    EXPECT_EQ(clicks, 0);
}

// Three cases switch the button off, by itself or through its group, and press it squarely. The
// other two leave it on and split the press and the release between the button and the plain image
// at (750, 450).
INSTANTIATE_TEST_SUITE_P(
    Cases, UiSystemNoClick,
    ::testing::Values(
        NoClickCase{"NotInteractable",
                    [](Button& b, CanvasGroup&) { b.setInteractable(false); },
                    {500, 500},
                    {500, 500}},
        NoClickCase{"GroupNotInteractable",
                    [](Button&, CanvasGroup& g) { g.setInteractable(false); },
                    {500, 500},
                    {500, 500}},
        NoClickCase{"GroupLetsThePointerThrough",
                    [](Button&, CanvasGroup& g) { g.setBlocksRaycasts(false); },
                    {500, 500},
                    {500, 500}},
        NoClickCase{"ReleasedElsewhere", [](Button&, CanvasGroup&) {}, {500, 500}, {750, 450}},
        NoClickCase{"PressedElsewhere", [](Button&, CanvasGroup&) {}, {750, 450}, {500, 500}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiSystemTest, TouchDeviceClicksOnTouchZeroAndNotOnCancel) {
    input().setTouchSupported(true);
    touch(4, {500, 500}, TouchPhase::Began);
    // A shift of 5 pixels is too small to spoil the tap.
    touch(4, {505, 500}, TouchPhase::Moved);
    touch(4, {505, 500}, TouchPhase::Ended);
    EXPECT_EQ(clicks, 1);

    touch(5, {500, 500}, TouchPhase::Began);
    // The finger is still over the button, so only the phase keeps this from being a click.
    touch(5, {500, 500}, TouchPhase::Canceled);
    // A finger that vanishes without ending is a cancel too.
    touch(6, {500, 500}, TouchPhase::Began);
    input().setTouches({});
    harness.frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());

    // The mouse does not press on a touch device.
    press({500, 500});
    release({500, 500});
    EXPECT_EQ(clicks, 1);
}

class UiSystemDragTest : public UiSystemTest {
protected:
    // The pad takes presses and drags itself. The area takes only drags, and its child key covers
    // (700..800, 1100..1200), so one gesture on the key can involve both.
    void extraBuild(Scene& scene, SceneObject& canvas) override {
        Image& pad = test::addImage(scene, canvas, "pad", test::at({0, 1000}, {400, 400}));
        pad.object().addComponent<PointerRecorder>(log);
        // A drag area behind a button of its own: its drags, the button's presses.
        Image& area = test::addImage(scene, canvas, "area", test::at({600, 1000}, {400, 400}));
        area.object().addComponent<DragRecorder>(log);
        Image& key = test::addImage(scene, area.object(), "key", test::at({100, 100}, {100, 100}));
        key.object().addComponent<Button>().onClick.addListener([this] { ++keyClicks; });
        keyButton = key.object().getComponent<Button>();
    }

    Log log;
    Button* keyButton = nullptr;
    int keyClicks = 0;
};

// The deltas run from the previous frame: the drag begins at 120 with +15, measured from 105 and
// not from the press at 100. Begin and the first drag arrive in the same frame. The release moves
// on by 10 without another drag event, and the pad still gets its click, between up and end.
TEST_F(UiSystemDragTest, DragBeginsPastTheThresholdAndReportsPositions) {
    press({100, 1100});
    moveTo({105, 1100}); // inside the threshold: still a press
    moveTo({120, 1100});
    moveTo({130, 1110});
    release({140, 1110});
    EXPECT_EQ(log, (Log{"down 100,1100", "begin 120,1100 +15,0", "drag 120,1100 +15,0",
                        "drag 130,1110 +10,10", "up 140,1110", "click 140,1110", "end 140,1110"}));
}

TEST_F(UiSystemDragTest, DragTakenByAParentEndsTheButtonPressWithoutClick) {
    press({750, 1150});
    EXPECT_TRUE(keyButton->isPressed());
    // A shift of 20 pixels starts a drag. The button takes none, so it goes to the area above it
    // in the hierarchy and the press is called off while the pointer is still over the key.
    moveTo({770, 1150});
    EXPECT_FALSE(keyButton->isPressed());
    // Letting go over the key again must not revive the cancelled press.
    release({750, 1150});
    EXPECT_EQ(keyClicks, 0);
    EXPECT_EQ(log, (Log{"begin 770,1150 +20,0", "drag 770,1150 +20,0", "end 750,1150"}));
}

TEST_F(UiSystemDragTest, DestroyedTargetHearsNothingMore) {
    press({100, 1100});
    // The pad goes away in the middle of a press. The frame that follows lets the UI system meet
    // the loss before the pointer moves, and neither a drag nor an up, click or end may be
    // reported afterwards.
    harness.scene().destroy(*harness.scene().find("pad"));
    harness.frame();
    moveTo({150, 1100});
    release({150, 1100});
    EXPECT_EQ(log, (Log{"down 100,1100"}));
    EXPECT_FALSE(ui().currentSelected());
}

TEST_F(UiSystemTest, SelectionIsThePressedObject) {
    press({500, 500});
    release({500, 500});
    // The ray hits the label, but the selected object is the button that took the press.
    EXPECT_EQ(ui().currentSelected().get(), &button->object());

    // An element without handlers is selected itself; empty screen clears the selection.
    press({750, 450});
    EXPECT_EQ(ui().currentSelected().get(), plain);
    release({750, 450});
    press({100, 100});
    EXPECT_FALSE(ui().currentSelected());
    release({100, 100});

    // Selection can also be set from code, without any pointer.
    ui().setSelected(plain);
    EXPECT_EQ(ui().currentSelected().get(), plain);
}

TEST_F(UiSystemTest, PointerOverElementForMouseAndFingers) {
    moveTo({750, 450});
    EXPECT_TRUE(ui().isPointerOverElement());
    EXPECT_TRUE(ui().isPointerOverElement(PointerEvent::mouseId));
    // No finger with this id exists, so the answer is no even while the mouse is over an element.
    EXPECT_FALSE(ui().isPointerOverElement(1));
    moveTo({100, 100});
    EXPECT_FALSE(ui().isPointerOverElement());

    input().setTouchSupported(true);
    // One finger rests on the plain image and the other on empty screen. A query without an id is
    // true as soon as the first of them is over an element.
    input().setTouches({Touch{3, {750, 450}, Vec2(0), 0, 1, TouchPhase::Began},
                        Touch{8, {100, 100}, Vec2(0), 0, 1, TouchPhase::Began}});
    // The mouse is put over the button on purpose: the false answer for its id below comes from
    // touch mode and not from empty screen.
    input().setMousePosition({500, 500});
    harness.frame();
    EXPECT_TRUE(ui().isPointerOverElement());
    EXPECT_TRUE(ui().isPointerOverElement(3));
    EXPECT_FALSE(ui().isPointerOverElement(8));
    EXPECT_FALSE(ui().isPointerOverElement(PointerEvent::mouseId));
}

TEST_F(UiSystemTest, FailingHandlerIsReportedAndTheOthersStillHear) {
    Log log;
    // The throwing handler is added before the recorder, so the log shows that the recorder is
    // still called after the failure.
    plain->addComponent<ThrowingHandler>();
    plain->addComponent<PointerRecorder>(log);
    // Declared before the press, and exactly once: the up and the click must raise no further
    // error.
    harness.expectError("pointer down on 'plain' failed: broken", 1);
    press({750, 450});
    release({750, 450});
    EXPECT_EQ(log, (Log{"down 750,450", "up 750,450", "click 750,450"}));
}

// A dialog over the button, whose close control sits where the button is: the tap that closes
// it, doubled, must not press the button. Each case at a steady frame rate.
class UiSystemPressHoldTest : public UiSystemTest, public ::testing::WithParamInterface<double> {
protected:
    void extraBuild(Scene& scene, SceneObject&) override {
        // Sorting order 5 puts the dialog above the main canvas, which has 0, so its close control
        // takes the taps while it is open.
        Canvas& canvas = test::addCanvas(scene, "dialog", 5);
        dialog = &canvas.object();
        // Sits on the same object that the close button deactivates.
        dialog->addComponent<PressHoldOnClose>();
        Image& face = test::addImage(scene, *dialog, "close", test::at({400, 400}, {200, 200}));
        face.object().addComponent<Button>().onClick.addListener(
            [this] { dialog->setActive(false); });
    }
    // Presses at `p` for `down` seconds, then lets go; then waits `after` seconds.
    void tap(Vec2 p, double down = 0.05, double after = 0.05) {
        // Each phase lasts at least one frame. At 20 frames a second 0.05 s is a single frame, at
        // 60 it is three, and at 144 it is eight, since 7.2 is rounded up.
        input().setMousePosition(p);
        input().setMouseButton(0, true);
        harness.run(down);
        input().setMouseButton(0, false);
        harness.run(after);
    }

    SceneObject* dialog = nullptr;
};

TEST_P(UiSystemPressHoldTest, TheTapThatClosesADialogDoesNotFallThroughToWhatLayUnderIt) {
    harness.setFrameTimes({GetParam()});
    tap({500, 500});
    // Makes sure the first tap did close the dialog; otherwise the next tap would land on the
    // dialog and prove nothing.
    ASSERT_FALSE(dialog->activeSelf());
    // The second tap of a double tap, 0.05 s after the first.
    tap({500, 500});
    EXPECT_EQ(clicks, 0);
    // A press that began during the hold stays unheard until it lifts, however long it rests.
    input().setMousePosition({500, 500});
    input().setMouseButton(0, true);
    harness.run(0.5);
    input().setMouseButton(0, false);
    harness.run(0.1);
    EXPECT_EQ(clicks, 0);
    // A fresh press after that lift is heard again.
    tap({500, 500});
    EXPECT_EQ(clicks, 1);

    // A hold outlasts a reload, which a result screen's buttons ask for.
    ui().holdPresses(0.3);
    // The tap after the reset takes about 0.1 s of the 0.3 s hold and is ignored. The run of 0.3 s
    // then carries time past its end, so the next tap counts.
    ui().reset();
    tap({500, 500});
    EXPECT_EQ(clicks, 1);
    harness.run(0.3);
    tap({500, 500});
    EXPECT_EQ(clicks, 2);

    // Closed by the game rather than by a tap, it holds nothing.
    harness.run(0.3);
    // More than 0.3 s have passed since the last release, so this close does not follow a tap. The
    // frame in between lets the dialog be open for a while before code closes it.
    dialog->setActive(true);
    harness.frame();
    dialog->setActive(false);
    tap({500, 500});
    EXPECT_EQ(clicks, 3);
}

// The timings are in seconds, so the same outcome is required at 60, 144 and 20 frames a second.
INSTANTIATE_TEST_SUITE_P(FrameRates, UiSystemPressHoldTest,
                         ::testing::Values(1.0 / 60, 1.0 / 144, 1.0 / 20));

} // namespace
} // namespace brawn
