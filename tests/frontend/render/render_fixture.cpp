/*
 * Drives one shared window and a per-test engine through poll, frame and paint, then hands back
 * the saved picture for pixel checks. A test first calls load() with a scene builder and then
 * paint() as often as it needs, changing objects in between. The free functions build the camera
 * and cubes such scenes are made of.
 */
#include "render_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace brawn::test {

std::unique_ptr<frontend::WindowedFrontend> RenderTest::frontend_;

void RenderTest::SetUpTestSuite() {
    frontend_ = std::make_unique<frontend::WindowedFrontend>(
        frontend::WindowedFrontend::Settings{width, height, false, false});
}

void RenderTest::TearDownTestSuite() {
    // The window is released here, with the suite, and not left to the destruction of statics at
    // program exit.
    frontend_.reset();
}

void RenderTest::load(Scene::Builder builder) {
    // The window outlives the tests while the engine is new in each, so the two are brought
    // together before the scene is built and runs its first frame.
    frontend_->pollEvents(harness_.engine(), EngineHarness::frameTime);
    harness_.load(std::move(builder));
    harness_.frame();
}

Picture RenderTest::paint() {
    frontend_->pollEvents(harness_.engine(), EngineHarness::frameTime);
    // Game time moves on by a frame with every call, so two pictures from one test are never of
    // the same instant.
    harness_.frame();
    frontend_->paint(harness_.engine());
    const char* tmp = std::getenv("BRAWN_TEST_TMP");
    const std::filesystem::path dir = tmp ? tmp : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(dir);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // Parameterised tests have slashes in their names, which would otherwise be taken as
    // directories. A second paint in the same test overwrites the file, but pictures already
    // returned keep their own pixels.
    std::replace(name.begin(), name.end(), '/', '_');
    const auto file = dir / (name + ".png");
    EXPECT_TRUE(frontend_->saveScreenshot(file));
    return Picture::load(file);
}

std::shared_ptr<Mesh> cubeMesh() {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<std::uint32_t> indices;
    for (const Vec3 n : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, -1, 0),
                         Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
        // Any axis not parallel to the normal will do: x for the top and bottom faces, y for the
        // others. The cross product then gives the second direction within the face.
        const Vec3 u = std::abs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        const Vec3 v = glm::cross(n, u);
        const auto base = static_cast<std::uint32_t>(positions.size());
        // Corners are not shared between faces, so each face keeps its own flat normal: 24
        // vertices and 36 indices in all. For the face toward the camera, normal (0, 0, -1), the
        // first corner is (-0.5, -0.5, -0.5), and the order runs bottom left, top left, top right,
        // bottom right.
        for (const Vec2 c : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            positions.push_back((n + u * c.x + v * c.y) * 0.5f);
            normals.push_back(n);
        }
        for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
            indices.push_back(base + i);
        }
    }
    auto mesh = std::make_shared<Mesh>("Cube");
    mesh->setVertices(std::move(positions), std::move(normals));
    mesh->setIndices(std::move(indices));
    return mesh;
}

SceneObject& addCube(Scene& scene, Vec3 position, Color color, Vec3 size) {
    SceneObject& o = scene.createObject("Cube");
    o.transform().setPosition(position);
    o.transform().setLocalScale(size);
    // Every cube gets its own mesh and material, so a test can change one without touching the
    // others.
    o.addComponent<MeshRenderer>(cubeMesh(), std::make_shared<Material>("Cube", color));
    return o;
}

SceneObject& addCamera(Scene& scene) {
    SceneObject& o = scene.createObject("Main Camera");
    o.setTag("MainCamera");
    Camera& camera = o.addComponent<Camera>();
    camera.clearMode = Camera::ClearMode::SolidColor;
    camera.backgroundColor = Color::black();
    return o;
}

} // namespace brawn::test
