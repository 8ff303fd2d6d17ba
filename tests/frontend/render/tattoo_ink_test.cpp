#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/gesture/drawing_surface.h"

#include "render_fixture.h"
#include "support/game/game_harness.h"

namespace brawn::test {
namespace {

// The whole game in the shop's chair, painted in the suite's offscreen window.
class TattooInkTest : public RenderTest {
protected:
    void SetUp() override {
        frontend_->pollEvents(game.engine(), EngineHarness::frameTime);
        game.frames(2);
        game.click("Tattoo");
        ASSERT_TRUE(game.runUntil([&] { return game.scene().find("DrawCanvas") != nullptr; }, 8));
        game.frames(1);
        surface = game.scene().findFirst<DrawingSurface>();
        ASSERT_NE(surface, nullptr);
    }

    Picture paintGame(const std::string& name) {
        frontend_->pollEvents(game.engine(), EngineHarness::frameTime);
        game.frames(1);
        frontend_->paint(game.engine());
        const char* tmp = std::getenv("BRAWN_TEST_TMP");
        const std::filesystem::path dir = tmp ? tmp : std::filesystem::temp_directory_path();
        std::filesystem::create_directories(dir);
        const auto file = dir / ("TattooInkTest." + name + ".png");
        EXPECT_TRUE(frontend_->saveScreenshot(file));
        return Picture::load(file);
    }

    GameHarness game;
    DrawingSurface* surface = nullptr;
};

// How the ink is meant to look: a near black core of its own colour inside a light edge.
constexpr Color inkCore{0.08f, 0.05f, 0.14f, 1};
bool dark(Color c) {
    return difference(c, inkCore) < 0.03f;
}
bool light(Color c) {
    return std::min({c.r, c.g, c.b}) > 0.8f;
}

TEST_F(TattooInkTest, TheFingersStrokesShowAsDarkInkInALightEdgeWhereTheyWent) {
    // A stroke with a bend across the guide and the body, in screen pixels from the bottom left.
    const std::vector<Vec2> stroke{{60, 300}, {110, 260}, {160, 220}, {210, 260}};
    const Picture before = paintGame("before");
    surface->beginStroke(stroke.front());
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        surface->addPoint(stroke[i]);
    }
    surface->endStroke();
    const Picture after = paintGame("after");
    ASSERT_EQ(after.width, width);
    ASSERT_EQ(after.height, height);

    const auto pictureY = [](float y) { return height - 1 - static_cast<int>(y); };
    int inked = 0;
    int inkedBefore = 0;
    int samples = 0;
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        const Vec2 a = stroke[i - 1];
        const Vec2 b = stroke[i];
        const Vec2 across = glm::normalize(Vec2(a.y - b.y, b.x - a.x));
        for (float t = 0.1f; t < 0.95f; t += 0.1f) {
            const Vec2 p = a + (b - a) * t;
            ++samples;
            const auto x = static_cast<int>(p.x);
            inked += dark(after.at(x, pictureY(p.y))) ? 1 : 0;
            inkedBefore += dark(before.at(x, pictureY(p.y))) ? 1 : 0;
            // The edge lies just outside the core on both sides: at this size the core is under
            // six pixels wide and the edge under two.
            for (float side : {-1.0f, 1.0f}) {
                bool edge = false;
                for (float d = 2.0f; d <= 6.0f; d += 0.5f) {
                    const Vec2 e = p + across * side * d;
                    edge = edge || light(after.at(static_cast<int>(e.x), pictureY(e.y)));
                }
                EXPECT_TRUE(edge) << "no edge beside " << p.x << "," << p.y;
            }
        }
    }
    EXPECT_EQ(inked, samples);
    EXPECT_LT(inkedBefore, samples / 2);
    // Far from the stroke nothing changed but what moves anyway.
    EXPECT_LT(difference(before.mean(220, 100, 30, 30), after.mean(220, 100, 30, 30)), 0.05f);

    // A wiped drawing leaves no ink. Left-over ink would be its core colour itself; the room
    // moving dimly behind the pad may bring a pixel near that colour, never onto it.
    surface->clear();
    const Picture wiped = paintGame("wiped");
    int left = 0;
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        const Vec2 p = (stroke[i - 1] + stroke[i]) * 0.5f;
        const Color now = wiped.at(static_cast<int>(p.x), pictureY(p.y));
        const Color then = before.at(static_cast<int>(p.x), pictureY(p.y));
        left += difference(now, inkCore) < 0.012f && !dark(then) ? 1 : 0;
    }
    EXPECT_EQ(left, 0);
}

} // namespace
} // namespace brawn::test
