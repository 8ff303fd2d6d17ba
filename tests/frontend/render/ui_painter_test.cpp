/*
 * Builds small interface scenes, renders them and judges the result by its pixels. In each test
 * load() fills a scene through a callback, paint() runs a frame and returns it as a Picture, and
 * the helpers reduce that picture to lit quarters or to a box around bright pixels. References
 * caught inside the callback let a test change a component later, and the change shows in the next
 * paint(). Picture rows count down from the top while anchors count up from the bottom, so anchors
 * from 0.5 to 1 are checked at height / 4.
 */
#include <memory>
#include <string>

#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include "render_fixture.h"

namespace brawn::test {
namespace {

constexpr Color white = Color::white();
constexpr Color black = Color::black();

// The returned object is the parent to hand to addElement. Sizes below it are in reference pixels,
// and four of them make one pixel of the picture in these tests.
SceneObject& addCanvas(Scene& scene) {
    SceneObject& o = scene.createObject("Canvas");
    o.addComponent<Canvas>();
    return o;
}

// An element over its parent's whole rectangle, or a box of `size` reference pixels at its
// centre.
SceneObject& addElement(Scene& scene, SceneObject& parent, Vec2 size = Vec2(0)) {
    SceneObject& o = scene.createObject("Element", &parent);
    RectTransform& r = o.addComponent<RectTransform>();
    // A zero size doubles as the request to stretch, so a box of no size cannot be asked for.
    if (size == Vec2(0)) {
        r.setAnchors({0, 0}, {1, 1});
    }
    // Between stretched anchors the delta is added to the parent's size, so zero means an exact
    // fit; with the anchors left together at the centre it is the size itself.
    r.setSizeDelta(size);
    return o;
}

// Whether the middles of the four quarters of the picture (top left, top right, bottom left,
// bottom right) are lit.
struct Quarters {
    bool topLeft, topRight, bottomLeft, bottomRight;
    friend bool operator==(const Quarters&, const Quarters&) = default;
};

// Samples one pixel per quarter, far from the edges and the centre lines, so a fill boundary that
// is a few pixels off changes nothing. For a picture of 270x480 the columns are 67 and 202 and the
// rows 120 and 360.
Quarters litQuarters(const Picture& p) {
    const int x0 = p.width / 4;
    const int x1 = p.width * 3 / 4;
    const int y0 = p.height / 4;
    const int y1 = p.height * 3 / 4;
    auto lit = [&](int x, int y) { return p.at(x, y).r > 0.5f; };
    return {lit(x0, y0), lit(x1, y0), lit(x0, y1), lit(x1, y1)};
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Quarters. A failed comparison then prints four digits, such as 1010 for a lit left half, in
// place of raw bytes.
void PrintTo(const Quarters& q, std::ostream* os) {
    *os << q.topLeft << q.topRight << q.bottomLeft << q.bottomRight;
}

// The box around every pixel brighter than `threshold` in the red channel; empty without any.
struct Ink {
    // The box starts inside out: left and top lie beyond any pixel and right and bottom before the
    // first, so the first bright pixel sets all four sides. Until then width() is negative, so ask
    // any() first.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool any() const { return right >= 0; }
    int width() const { return right - left + 1; }
};

// Only red is read, which lets a test tell colours apart: white and yellow letters count as ink,
// pure blue and pure green ones do not. The edges are inclusive, hence the + 1 in width().
Ink inkOf(const Picture& p, float threshold = 0.5f) {
    Ink ink;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (p.at(x, y).r > threshold) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

// One way to fill an image and the quarters it should light. The name becomes part of the test's
// name, so it must be unique and made of letters and digits.
struct FillCase {
    const char* name;
    Image::Type type;
    Image::FillMethod method;
    float amount;
    Quarters lit;
};

class ImageFillTest : public RenderTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, ShowsTheFilledShareOfTheImage) {
    const FillCase& c = GetParam();
    load([&](Scene& s) {
        // The element covers the whole canvas, so the quarters of the picture are also the
        // quarters of the image.
        Image& image = addElement(s, addCanvas(s)).addComponent<Image>();
        image.setColor(white);
        image.setType(c.type);
        image.setFillMethod(c.method);
        image.setFillAmount(c.amount);
    });
    EXPECT_EQ(litQuarters(paint()), c.lit);
}

// The Simple case carries an amount of 0.1 to show that it is ignored: applied, it would fill 27
// of 270 columns and miss even the samples at column 67. A horizontal half ends at column 135,
// between the samples at 67 and 202. A quarter turn clockwise from the top covers just the top
// right, and three quarters leave out just the top left.
INSTANTIATE_TEST_SUITE_P(Fills, ImageFillTest,
                         ::testing::Values(FillCase{"Simple",
                                                    Image::Type::Simple,
                                                    Image::FillMethod::Horizontal,
                                                    0.1f,
                                                    {true, true, true, true}},
                                           FillCase{"HorizontalFromTheLeft",
                                                    Image::Type::Filled,
                                                    Image::FillMethod::Horizontal,
                                                    0.5f,
                                                    {true, false, true, false}},
                                           FillCase{"VerticalFromTheBottom",
                                                    Image::Type::Filled,
                                                    Image::FillMethod::Vertical,
                                                    0.5f,
                                                    {false, false, true, true}},
                                           FillCase{"RadialQuarterClockwiseFromTheTop",
                                                    Image::Type::Filled,
                                                    Image::FillMethod::Radial360,
                                                    0.25f,
                                                    {false, true, false, false}},
                                           FillCase{"RadialThreeQuarters",
                                                    Image::Type::Filled,
                                                    Image::FillMethod::Radial360,
                                                    0.75f,
                                                    {false, true, true, true}},
                                           FillCase{"Empty",
                                                    Image::Type::Filled,
                                                    Image::FillMethod::Horizontal,
                                                    0.0f,
                                                    {false, false, false, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, CanvasGroupAlphaFadesTheGraphicsBelow) {
    load([](Scene& s) {
        SceneObject& canvas = addCanvas(s);
        canvas.addComponent<CanvasGroup>().setAlpha(0.5f);
        addElement(s, canvas).addComponent<Image>().setColor(white);
    });
    // White at half alpha over black reads 0.5. The image has no transparency of its own, so the
    // fading can only come from the group on its parent.
    EXPECT_NEAR(paint().at(width / 2, height / 2).r, 0.5f, 0.02f);
}

TEST_F(RenderTest, ButtonsLookHeldWhilePressedAndGreyWhileTheyTakeNoClicks) {
    Ref<Button> button;
    load([&](Scene& s) {
        SceneObject& o = addElement(s, addCanvas(s), {800, 400});
        o.addComponent<Image>().setColor(white);
        button = o.addComponent<Button>();
    });
    // Measured before the pointer is placed, so neither hovering nor pressing tints it.
    const float idle = paint().at(width / 2, height / 2).r;

    Input& input = harness_.engine().input();
    input.setMousePosition({width / 2.0f, height / 2.0f});
    input.setMouseButton(0, true);
    const float held = paint().at(width / 2, height / 2).r;
    input.setMouseButton(0, false);
    // A frame with the mouse button up lets the release arrive before the button is disabled, so
    // the next measurement is not of a held button.
    paint();

    button->setInteractable(false);
    const float disabled = paint().at(width / 2, height / 2).r;

    EXPECT_GT(idle, 0.98f);
    EXPECT_LT(held, idle - 0.1f);
    EXPECT_LT(disabled, held);
}

TEST_F(RenderTest, ButtonImagesHaveRoundedCorners) {
    load([](Scene& s) {
        SceneObject& o = addElement(s, addCanvas(s), {800, 400});
        o.addComponent<Image>().setColor(white);
        o.addComponent<Button>();
    });
    // 800x400 reference pixels are 200x100 here, from (35, 190) to (235, 290).
    const Picture p = paint();
    // One pixel in from the corner the rounding has cut the image away. The next two points lie
    // just as close to the left and top edges but halfway along them, so the sides themselves must
    // be straight and filled.
    EXPECT_LT(p.at(36, 191).r, 0.1f);
    EXPECT_GT(p.at(36, 240).r, 0.9f);
    EXPECT_GT(p.at(135, 191).r, 0.9f);
}

TEST_F(RenderTest, TextIsDrawnInItsColourInsideItsRectangle) {
    load([](Scene& s) {
        Text& text = addElement(s, addCanvas(s), {1000, 400}).addComponent<Text>();
        text.setText("HELLO");
        text.setFontSize(160);
        text.setColor({1, 1, 0, 1});
    });
    const Picture p = paint();
    const Ink ink = inkOf(p);
    ASSERT_TRUE(ink.any());
    // The rectangle is 250x100 pixels around the middle; the text is centred in it.
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 260);
    EXPECT_GE(ink.top, 190);
    EXPECT_LE(ink.bottom, 290);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, width / 2.0, 3);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, height / 2.0, 8);
    // The mean also takes in the gaps between and inside the letters, so green need only be
    // clearly present. Blue must stay near zero, as yellow has none.
    const Color letter = p.mean(ink.left, ink.top, ink.width(), ink.bottom - ink.top + 1);
    EXPECT_GT(letter.g, 0.1f);
    EXPECT_LT(letter.b, 0.02f);
}

TEST_F(RenderTest, AnOutlineSurroundsTheLettersInItsOwnColour) {
    Ref<Text> label;
    load([&](Scene& s) {
        label = addElement(s, addCanvas(s), {1000, 400}).addComponent<Text>();
        label->setText("HELLO");
        label->setFontSize(160);
        label->setColor({1, 1, 0, 1});
    });
    const Ink plain = inkOf(paint());
    label->setOutline({0, 0, 1, 1}, 16); // 4 pixels at this size
    const Picture p = paint();
    // The outline is pure blue and inkOf reads red, so this box still holds the letters alone and
    // can be compared with the one taken before the outline.
    const Ink letters = inkOf(p);
    EXPECT_EQ(letters.left, plain.left) << "the letters keep their place and colour";
    EXPECT_EQ(letters.right, plain.right);
    Ink outline;
    int blue = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const Color c = p.at(x, y);
            // Low red keeps out pixels where the outline blends into a yellow letter.
            if (c.b > 0.5f && c.r < 0.2f) {
                ++blue;
                outline.left = std::min(outline.left, x);
                outline.right = std::max(outline.right, x);
            }
        }
    }
    ASSERT_GT(blue, 0);
    // 16 reference pixels at four to one are 4 pixels, expected on both sides of the letters; one
    // pixel is allowed for smoothed edges.
    EXPECT_NEAR(plain.left - outline.left, 4, 1);
    EXPECT_NEAR(outline.right - plain.right, 4, 1);
}

TEST_F(RenderTest, RichTextTagsColourTheirWordsAndAreNotShown) {
    Ref<Text> label;
    load([&](Scene& s) {
        label = addElement(s, addCanvas(s), {1000, 400}).addComponent<Text>();
        label->setFontSize(160);
        label->setText("RED");
    });
    const Ink plain = inkOf(paint());
    label->setText("<color=#00ff00>RED</color>");
    const Picture rich = paint();
    // Green letters have no red, so any ink here would be text still drawn in the label's own
    // colour, such as a tag shown as letters.
    EXPECT_FALSE(inkOf(rich).any());
    const Ink green = [&] {
        Ink ink;
        for (int y = 0; y < rich.height; ++y) {
            for (int x = 0; x < rich.width; ++x) {
                if (rich.at(x, y).g > 0.5f) {
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                }
            }
        }
        return ink;
    }();
    // Equal edges show that the tags take up no room either: hidden characters that still had a
    // width would move or widen the word.
    EXPECT_EQ(green.left, plain.left);
    EXPECT_EQ(green.right, plain.right);
}

TEST_F(RenderTest, SpritesAndRawImagesShowTheirTextures) {
    // Two texels side by side, red then green. The sprite takes the one at x = 1, so red in the
    // picture would mean that the whole sheet or the wrong part was shown.
    auto sheet = std::make_shared<Texture>("Sheet", 2, 1);
    sheet->fill(black);
    sheet->setPixel(0, 0, {1, 0, 0, 1});
    sheet->setPixel(1, 0, {0, 1, 0, 1});
    auto blue = std::make_shared<Texture>("Blue", 1, 1);
    blue->fill({0, 0, 1, 1});
    load([&](Scene& s) {
        SceneObject& canvas = addCanvas(s);
        SceneObject& top = addElement(s, canvas);
        top.getComponent<RectTransform>()->setAnchors({0, 0.5f}, {1, 1});
        // The right-hand texel only, so its filtering cannot reach the red one.
        top.addComponent<Image>().setSprite(
            std::make_shared<Sprite>("Green", sheet, Sprite::Rect{1, 0, 1, 1}));
        SceneObject& bottom = addElement(s, canvas);
        bottom.getComponent<RectTransform>()->setAnchors({0, 0}, {1, 0.5f});
        bottom.addComponent<RawImage>().setTexture(blue);
    });
    const Picture p = paint();
    EXPECT_LT(difference(p.at(width / 2, height / 4), {0, 1, 0, 1}), 0.02f);
    EXPECT_LT(difference(p.at(width / 2, height * 3 / 4), {0, 0, 1, 1}), 0.02f);
}

// A camera that draws into a texture: what it sees appears where a raw image shows the
// texture, its clear colour's alpha lets the screen show through around it, and the screen's
// own camera shows none of it. A texture larger than where it shows is filmed smaller, with
// the same framing.
class PictureTest : public RenderTest, public testing::WithParamInterface<Vec2> {};

TEST_P(PictureTest, APictureACameraDrawsShowsInTheInterface) {
    auto picture = std::make_shared<Texture>("Picture", static_cast<int>(GetParam().x),
                                             static_cast<int>(GetParam().y));
    load([&](Scene& s) {
        // Green is what the screen's own camera leaves wherever nothing covers it, so it marks the
        // places that should stay free of the picture.
        addCamera(s).getComponent<Camera>()->backgroundColor = {0, 1, 0, 1};
        // A thousand units up, the cube is out of the screen camera's view and straight ahead of
        // the picture's camera, five units away.
        SceneObject& cube = addCube(s, {0, 1000, 5}, {1, 0, 0, 1});
        // Without lighting the cube shows exactly its own red, which the narrow colour tolerance
        // needs.
        cube.getComponent<MeshRenderer>()->sharedMaterial()->setShader("Unlit");
        SceneObject& eye = s.createObject("PictureCamera");
        eye.transform().setPosition({0, 1000, 0});
        Camera& camera = eye.addComponent<Camera>();
        camera.clearMode = Camera::ClearMode::SolidColor;
        // Blue with zero alpha: if the alpha were lost on the way to the screen, blue would appear
        // around the cube instead of green.
        camera.backgroundColor = {0, 0, 1, 0};
        camera.targetTexture = picture;
        SceneObject& top = addElement(s, addCanvas(s));
        top.getComponent<RectTransform>()->setAnchors({0, 0.5f}, {1, 1});
        top.addComponent<RawImage>().setTexture(picture);
    });
    // The next frame films into the same picture again.
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        const Picture p = paint();
        EXPECT_LT(difference(p.at(width / 2, height / 4), {1, 0, 0, 1}), 0.02f);
        // Around the cube the picture is clear; the screen's camera does not see the cube.
        EXPECT_LT(difference(p.at(4, height / 4), {0, 1, 0, 1}), 0.02f);
        EXPECT_LT(difference(p.at(width / 2, height * 3 / 4), {0, 1, 0, 1}), 0.02f);
        // The picture's camera frames its texture's shape: through 60 degrees a picture twice
        // as wide as high spans 4.6 units high and 9.2 wide four units away, where the cube's
        // near face is two units wide.
        int red = 0;
        for (int x = 0; x < width; ++x) {
            // Red without green counts the cube and not the background. Two units out of 9.24 are
            // 0.217 of the row, about 58 of 270 pixels, and the share must be the same for both
            // texture sizes.
            red += p.at(x, height / 4).r > 0.5f && p.at(x, height / 4).g < 0.5f ? 1 : 0;
        }
        EXPECT_NEAR(static_cast<float>(red) / static_cast<float>(width), 0.217f, 0.02f);
    }
}

// The picture shows in the upper half, 270x240 pixels: the first texture is enlarged there and the
// second is larger than its place. Both are twice as wide as high, so one expected share serves
// both.
INSTANTIATE_TEST_SUITE_P(Sizes, PictureTest, testing::Values(Vec2(64, 32), Vec2(1024, 512)));

} // namespace
} // namespace brawn::test
