#include "content/areas/tattoo_drawing_screen.h"

#include <cctype>
#include <string>

#include "content/areas/tattoo_catalogue.h"
#include "content/kit/ui_kit.h"
#include "content/screens/screen_art.h"
#include "content/screens/screen_parts.h"
#include "game/camera/camera_system.h"
#include "game/flow/ui_manager.h"
#include "game/screens/home_canvas.h"
#include "game/tattoo/drawing_surface_input.h"
#include "game/tattoo/example_gesture_handler.h"
#include "game/tattoo/tatto_setup.h"
#include "game/tattoo/tattoo_catalogue.h"
#include "game/tattoo/tattoo_level_main.h"
#include "platform/core/component.h"
#include "platform/core/scene.h"
#include "platform/gesture/drawing_ink.h"
#include "platform/gesture/drawing_surface.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {

// The room shows dimly through the pad, so the fighter in the chair is still there; the bands
// at the top and bottom are nearly opaque, for the texts and controls on them.
constexpr Color pad{0.07f, 0.06f, 0.1f, 0.82f};
constexpr Color band{0.05f, 0.04f, 0.08f, 0.92f};
// The finished picture sits on a card of paper, as flash art does.
constexpr Color paper{0.97f, 0.93f, 0.84f, 1};
// The ink: near black inside a light edge, so that it shows on the dim room, on the bright
// dots of the outline and on any skin.
constexpr Color inkCore{0.08f, 0.05f, 0.14f, 1};
constexpr Color inkEdge{0.98f, 0.96f, 0.92f, 1};
constexpr float inkWidth = 22;
constexpr float inkEdgeWidth = 6;
// Drawings scoring below this are "No Match"; the tattoo itself asks for 90 percent.
constexpr float surfaceAcceptance = 0.5f;

// The layout, in reference pixels: the top band under the heads-up display holds the title and
// the tattoo's picture, name and the turn button; the outline fills the middle; the bottom band
// holds the percentage, the verdict, the way out and the confirmation. Between the outline and
// the bottom band lies the strip kept free for the storage notice.
constexpr float topBandFrom = 300;
constexpr float topBandTo = 650;
constexpr float outlineSize = 660;
constexpr float outlineCentre = -30;
constexpr float bottomBandHeight = 480;
constexpr Vec2 barButton{380, 140};
constexpr float barY = 140;
// The longest name ("LIGHTNING") keeps clear of the picture and the turn button beside it.
constexpr int nameSize = 64;
// The way out says where it goes, on one line.
constexpr int backLabelSize = 52;

std::string upper(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// A verdict: its message on the left, its one action on the right, above the bottom bar.
SceneObject& verdict(Scene& scene, const std::string& name, SceneObject& canvas,
                     const std::string& message, Color color) {
    constexpr Vec2 size{1000, 180};
    SceneObject& v = makePanel(scene, name, canvas, UiRect::at({0.5f, 0}, {0, 315}, size), false);
    Image& card = makeImage(scene, name + "Card", v, UiRect::fill(), Color{0.14f, 0.12f, 0.2f, 1});
    makeRounded(card, size);
    card.setRaycastTarget(false);
    makeText(scene, name + "Text", v, UiRect::at({0, 0.5f}, {300, 0}, {540, 120}), message, 60,
             color);
    return v;
}

Button& verdictAction(Scene& scene, const std::string& name, SceneObject& verdict,
                      const std::string& label, Color color, std::function<void()> onClick) {
    return makeRoundButton(scene, name, verdict, UiRect::at({1, 0.5f}, {-200, 0}, {340, 140}),
                           label, color, std::move(onClick));
}

// The finished picture of the tattoo on its paper card, at the left of the top band.
Image& tattooExample(Scene& scene, SceneObject& canvas) {
    constexpr Vec2 card{190, 190};
    const UiRect at = UiRect::at({0, 1}, {160, -550}, card);
    Image& paperCard = makeImage(scene, "TattooExampleCard", canvas, at, paper);
    makeRounded(paperCard, card);
    paperCard.setRaycastTarget(false);
    Image& picture = makeImage(scene, "TattooExample", canvas,
                               UiRect::at({0, 1}, {160, -550}, {170, 170}), Color::white());
    picture.setRaycastTarget(false);
    return picture;
}

Image& backing(Scene& scene, const std::string& name, SceneObject& canvas, UiRect at) {
    Image& image = makeImage(scene, name, canvas, at, band);
    image.setRaycastTarget(false);
    return image;
}

// The shop's screens take the whole screen: the home screen's caption ("Training") would only
// show through the pad and stand over the machine at work. The next load brings it back.
class HidesHomeScreen final : public Component {
protected:
    void onActivated() override {
        if (UiManager::Instance && UiManager::Instance->allCanvas.home) {
            UiManager::Instance->allCanvas.home->object().setActive(false);
        }
    }
};

} // namespace

SceneObject& buildTattooDrawingScreen(Scene& scene, SceneObject& area, TattooLevelMain& main,
                                      CameraSystem& cam,
                                      const std::vector<std::shared_ptr<Sprite>>& pictures) {
    SceneObject& canvas = makeCanvas(scene, "DrawCanvas", 7, false);
    canvas.setParent(&area);
    canvas.addComponent<HidesHomeScreen>();

    // The pad takes the strokes over the whole screen; everything drawn above it lets them
    // through but the controls.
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

    Image& guide =
        makeImage(scene, "TattooOutline", canvas,
                  UiRect::at({0.5f, 0.5f}, {0, outlineCentre}, Vec2(outlineSize)), Color::white());
    guide.setRaycastTarget(false);
    backing(scene, "DrawTopBand", canvas,
            UiRect::at({0.5f, 1}, {0, -(topBandFrom + topBandTo) * 0.5f},
                       {1080, topBandTo - topBandFrom}));
    backing(scene, "DrawBottomBand", canvas,
            UiRect::at({0.5f, 0}, {0, bottomBandHeight * 0.5f}, {1080, bottomBandHeight}));
    // The ink goes wherever the finger went, over anything.
    SceneObject& inkObject = makePanel(scene, "DrawingInk", canvas, UiRect::fill());
    passOver(inkObject);
    DrawingInk& inkLines = inkObject.addComponent<DrawingInk>();
    inkLines.surface = surface;
    inkLines.setColor(inkCore);
    inkLines.edgeColor = inkEdge;
    inkLines.width = inkWidth;
    inkLines.edgeWidth = inkEdgeWidth;

    makeText(scene, "DrawTitle", canvas, UiRect::at({0.5f, 1}, {0, -375}, {1000, 110}),
             "TRACE THE TATTOO", 80);
    catalogue.tattooDotedUi = guide;
    catalogue.tattooBgUi = tattooExample(scene, canvas);
    const std::vector<TattooDesign>& designs = tattooDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        catalogue.tattooBg.push_back(pictures.at(i));
        catalogue.tattooDoted.push_back(tattooOutline(designs[i]));
        Text& label = makeText(scene, "TattooName" + designs[i].name, canvas,
                               UiRect::at({0.5f, 1}, {0, -550}, {460, 110}), upper(designs[i].name),
                               nameSize, gold);
        label.object().setActive(false);
        catalogue.tattooDrawObjs.push_back(label.object());
    }
    Ref<CameraSystem> camera(cam);
    makeRoundButton(scene, "TurnFighter", canvas, UiRect::at({1, 1}, {-170, -550}, {240, 120}),
                    "TURN", blue, [camera] { camera->FrontBackToggleBtn(); });

    ExampleGestureHandler& handler = canvas.addComponent<ExampleGestureHandler>();
    handler.recognizer = surface;
    handler.tattooMain = main;
    Text& result = makeText(scene, "TattooResult", canvas,
                            UiRect::at({0.5f, 0}, {0, 440}, {1000, 60}), "", 50, gold);
    outline(result);
    handler.textResult = result;

    Ref<ExampleGestureHandler> judge(handler);
    SceneObject& yes = verdict(scene, "TattooAccepted", canvas, "READY TO INK!", gold);
    verdictAction(scene, "ApplyTattoo", yes, "APPLY", green, [judge] { judge->CheckResult(); });
    handler.yesNoPanel = yes;

    SceneObject& more = verdict(scene, "TattooRefused", canvas, "NOT QUITE YET", Color::white());
    Ref<DrawingSurface> strokes(surface);
    Ref<SceneObject> refused(more);
    verdictAction(scene, "ClearDrawing", more, "RETRY", red, [strokes, refused] {
        strokes->clear();
        refused->setActive(false);
    });
    handler.completeTattoPanel = more;

    // Leaving the shop unfinished goes back to training the way the tattoo area does.
    Button& back = makeRoundButton(scene, "BackToTraining", canvas,
                                   UiRect::at({0, 0}, {40 + barButton.x * 0.5f, barY}, barButton),
                                   "\u25C0 TRAINING", grey, [camera] { camera->nextBtn(); });
    back.object().child(0).getComponent<Text>()->setFontSize(backLabelSize);
    makeRoundButton(scene, "TattooDone", canvas,
                    UiRect::at({1, 0}, {-40 - barButton.x * 0.5f, barY}, barButton), "DONE", blue,
                    [judge] { judge->DoneBtn(); });

    // A verdict is of the drawing as it was: a further stroke takes it away until the player
    // asks again.
    Ref<SceneObject> accepted(yes);
    surface.onRecognize.addListener([judge, accepted, refused](const DrawingSurface::Outcome& o) {
        judge->OnRecognize(o);
        accepted->setActive(false);
        refused->setActive(false);
    });
    return canvas;
}

} // namespace brawn::content
