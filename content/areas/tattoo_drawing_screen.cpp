#include "content/areas/tattoo_drawing_screen.h"

#include <cctype>
#include <string>

#include "content/areas/tattoo_catalogue.h"
#include "content/kit/ui_kit.h"
#include "content/screens/screen_art.h"
#include "content/screens/screen_parts.h"
#include "game/camera/camera_system.h"
#include "game/tattoo/drawing_surface_input.h"
#include "game/tattoo/example_gesture_handler.h"
#include "game/tattoo/tatto_setup.h"
#include "game/tattoo/tattoo_catalogue.h"
#include "game/tattoo/tattoo_level_main.h"
#include "platform/core/scene.h"
#include "platform/gesture/drawing_surface.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {

constexpr Color pad{0.07f, 0.06f, 0.1f, 0.82f};
// The outline is a guide under the finger, not a picture to look at.
constexpr Color faint{1, 1, 1, 0.35f};
// Drawings scoring below this are "No Match"; the tattoo itself asks for 90 percent.
constexpr float surfaceAcceptance = 0.5f;
// An accepted drawing goes on the body after this pause unless "APPLY" is pressed first.
constexpr float applyPause = 1.2f;

// Presses its button once its panel has been shown for a while.
class PressAfterPause : public Component {
public:
    Ref<Button> button;
    float seconds = 1;

protected:
    void onActivated() override { startSequence(pressLater()); }

private:
    Sequence pressLater() {
        co_await wait::realSeconds(seconds);
        button->invokeClick();
    }
};

std::string upper(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// A verdict at the bottom of the screen, under the drawing and the score, with room for a
// button; clear of the band above it where the storage notice may show.
SceneObject& panel(Scene& scene, const std::string& name, SceneObject& canvas,
                   const std::string& message, Color color) {
    SceneObject& p =
        makePanel(scene, name, canvas, UiRect::at({0.5f, 0}, {0, 330}, {1000, 300}), false);
    Image& backdrop =
        makeImage(scene, name + "Backdrop", p, UiRect::fill(), Color{0.05f, 0.04f, 0.08f, 0.85f});
    makeRounded(backdrop, {1000, 300});
    backdrop.setRaycastTarget(false);
    makeText(scene, name + "Text", p, UiRect::at({0.5f, 1}, {0, -110}, {960, 80}), message, 64,
             color);
    return p;
}

} // namespace

SceneObject& buildTattooDrawingScreen(Scene& scene, SceneObject& area, TattooLevelMain& main,
                                      CameraSystem& cam,
                                      const std::vector<std::shared_ptr<Sprite>>& pictures) {
    SceneObject& canvas = makeCanvas(scene, "DrawCanvas", 7, false);
    canvas.setParent(&area);

    // The pad takes the strokes over the whole screen; everything drawn above it is a guide.
    Image& padImage = makeImage(scene, "DrawingPad", canvas, UiRect::fill(), pad);
    SceneObject& padObject = padImage.object();
    coverBelow(padObject);
    DrawingSurface& surface = padObject.addComponent<DrawingSurface>();
    surface.recognizer().setPatterns(tattooPatterns());
    surface.setAcceptanceThreshold(surfaceAcceptance);
    surface.setMinPointDistance(4.0f);
    surface.setMaxStrokes(8);
    padObject.addComponent<DrawingSurfaceInput>().surface = surface;
    TattooCatalogue& catalogue = padObject.addComponent<TattooCatalogue>();
    padObject.addComponent<TattoSetup>();

    // From the top: the title, a row of the example, the tattoo's name and the turn control,
    // the guide to trace, and the verdict.
    Image& guide = makeImage(scene, "TattooOutline", canvas,
                             UiRect::at({0.5f, 0.5f}, {0, 0}, {700, 700}), faint);
    guide.setRaycastTarget(false);
    Image& picture = makeImage(scene, "TattooExample", canvas,
                               UiRect::at({0, 1}, {150, -490}, {220, 220}), Color::white());
    picture.setRaycastTarget(false);
    catalogue.tattooDotedUi = guide;
    catalogue.tattooBgUi = picture;
    const std::vector<TattooDesign>& designs = tattooDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        catalogue.tattooBg.push_back(pictures.at(i));
        catalogue.tattooDoted.push_back(tattooOutline(designs[i]));
        Text& label = makeText(scene, "TattooName" + designs[i].name, canvas,
                               UiRect::at({0.5f, 1}, {0, -490}, {500, 110}), upper(designs[i].name),
                               80, gold);
        label.object().setActive(false);
        catalogue.tattooDrawObjs.push_back(label.object());
    }
    makeText(scene, "DrawTitle", canvas, UiRect::at({0.5f, 1}, {0, -300}, {1000, 110}),
             "TRACE THE TATTOO", 76);

    ExampleGestureHandler& handler = canvas.addComponent<ExampleGestureHandler>();
    handler.recognizer = surface;
    handler.tattooMain = main;

    SceneObject& yes = panel(scene, "TattooAccepted", canvas, "PERFECT!", gold);
    Ref<ExampleGestureHandler> judge(handler);
    Button& apply =
        makeButton(scene, "ApplyTattoo", yes, UiRect::at({0.5f, 0}, {0, 70}, {420, 110}), "APPLY",
                   Color{0.2f, 0.7f, 0.3f, 1}, [judge] { judge->CheckResult(); });
    PressAfterPause& autoApply = yes.addComponent<PressAfterPause>();
    autoApply.button = apply;
    autoApply.seconds = applyPause;
    handler.yesNoPanel = yes;

    SceneObject& more = panel(scene, "TattooRefused", canvas, "KEEP TRACING", Color::white());
    Ref<DrawingSurface> strokes(surface);
    makeButton(scene, "ClearDrawing", more, UiRect::at({0.5f, 0}, {0, 70}, {420, 110}), "CLEAR",
               Color{0.75f, 0.25f, 0.2f, 1}, [strokes] { strokes->clear(); });
    handler.completeTattoPanel = more;

    // The score, on the verdict's panel.
    Text& result = makeText(scene, "TattooResult", canvas,
                            UiRect::at({0.5f, 0}, {0, 440}, {960, 60}), "", 48, gold);
    outline(result);
    handler.textResult = result;

    Ref<CameraSystem> camera(cam);
    makeButton(scene, "TurnFighter", canvas, UiRect::at({1, 1}, {-150, -490}, {220, 110}), "TURN",
               Color{0.3f, 0.3f, 0.8f, 1}, [camera] { camera->FrontBackToggleBtn(); });

    // Every finished stroke is judged at once, and the verdict shows straight away.
    surface.onRecognize.addListener([judge](const DrawingSurface::Outcome& outcome) {
        judge->OnRecognize(outcome);
        judge->DoneBtn();
    });
    return canvas;
}

} // namespace brawn::content
