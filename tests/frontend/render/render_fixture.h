#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "frontend/windowed_frontend.h"

#include "picture.h"
#include "support/engine_harness.h"

namespace brawn {
class Mesh;
}

namespace brawn::test {

// Paints small scenes in an offscreen window and reads the pictures back. One window serves
// the whole suite (making one costs more than a test); each test gets a fresh engine.
class RenderTest : public ::testing::Test {
public:
    static constexpr int width = 270;
    static constexpr int height = 480;

protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    // Builds the scene and runs its first frame.
    void load(Scene::Builder builder);
    // Runs a frame, paints it and reads it back.
    Picture paint();

    EngineHarness harness_;
    static std::unique_ptr<frontend::WindowedFrontend> frontend_;
};

// A camera at the origin looking along +z at a black background, so shapes placed a few units
// ahead fill the middle of the picture.
SceneObject& addCamera(Scene& scene);
// A unit cube whose faces wind clockwise seen from outside, as the content's shapes do.
std::shared_ptr<Mesh> cubeMesh();
// A cube of one plain colour (lit by the default shader).
SceneObject& addCube(Scene& scene, Vec3 position, Color color, Vec3 size = Vec3(2));

} // namespace brawn::test
