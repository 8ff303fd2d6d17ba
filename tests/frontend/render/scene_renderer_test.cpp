/*
 * Paints scenes of a few cubes and compares pixels, mostly at the centre, with what lighting,
 * depth, blending, textures, blend shapes and particles should give there. The fixture fixes a
 * flat ambient light before each scene is loaded, so expected colours can be worked out by hand.
 * Several tests keep a reference to an object from the builder, change it after load() and paint
 * again, which checks that the renderer picks up changes without a reload.
 */
#include <memory>

#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/render_settings.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"

#include "render_fixture.h"

namespace brawn::test {
namespace {

constexpr Color red{1, 0, 0, 1};
constexpr Color green{0, 1, 0, 1};
constexpr int cx = RenderTest::width / 2;
constexpr int cy = RenderTest::height / 2;

// A sun shining straight along the camera's view, onto the faces the camera sees.
void addSun(Scene& scene, float intensity = 1.0f) {
    scene.createObject("Sun").addComponent<Light>().intensity = intensity;
}

class SceneRendererTest : public RenderTest {
protected:
    void SetUp() override {
        RenderSettings& settings = harness_.engine().renderSettings();
        // Flat ambient gives every face the same base light: a surface shows 0.2 of its own colour
        // where no sun reaches it.
        settings.ambientMode = AmbientMode::Flat;
        settings.ambientColor = {0.2f, 0.2f, 0.2f, 1};
    }
};

TEST_F(SceneRendererTest, LitMeshShowsItsColourWhereTheCameraSeesIt) {
    load([](Scene& s) {
        addCamera(s);
        addSun(s);
        addCube(s, {0, 0, 5}, red);
    });
    const Picture p = paint();
    // Size first, as the pixel reads below rely on it.
    ASSERT_EQ(p.width, width);
    ASSERT_EQ(p.height, height);
    const Color middle = p.at(cx, cy);
    EXPECT_GT(middle.r, 0.9f);
    EXPECT_LT(middle.g, 0.2f);
    EXPECT_LT(p.maxDifference(0, 0, 20, 20, Color::black()), 0.01f);
}

TEST_F(SceneRendererTest, NearerMeshesHideFartherOnesWhateverTheOrder) {
    load([](Scene& s) {
        addCamera(s);
        addSun(s);
        addCube(s, {0, 0, 5}, red);
        // Drawn after the near cube (opaque meshes go near to far), and must not cover it.
        addCube(s, {0, 0, 9}, green, Vec3(6));
    });
    const Picture p = paint();
    EXPECT_GT(p.at(cx, cy).r, 0.9f);
    // Only green shows this high up. Its front face reaches 3 units up at depth 6, a slope of 0.5,
    // while the red one reaches 1 unit at depth 4, a slope of 0.25.
    EXPECT_GT(p.at(cx, 60).g, 0.9f);
}

TEST_F(SceneRendererTest, TheLightAddsToTheAmbient) {
    Ref<Light> sun;
    load([&](Scene& s) {
        addCamera(s);
        // The light is kept by reference so that its intensity can change between the two pictures
        // while everything else stays the same.
        sun = s.createObject("Sun").addComponent<Light>();
        sun->intensity = 0;
        addCube(s, {0, 0, 5}, {0.5f, 0.5f, 0.5f, 1});
    });
    const float ambientOnly = paint().at(cx, cy).r;
    sun->intensity = 1;
    const float lit = paint().at(cx, cy).r;
    // Ambient 0.2 times the cube's 0.5 gives 0.1.
    EXPECT_NEAR(ambientOnly, 0.1f, 0.02f);
    EXPECT_GT(lit, ambientOnly + 0.4f);
}

TEST_F(SceneRendererTest, ClearModesFillWhatNoMeshCovers) {
    Ref<Camera> camera;
    load([&](Scene& s) { camera = addCamera(s).getComponent<Camera>(); });
    // No mesh is in the scene, so whatever a pixel shows comes from the clear alone.
    camera->backgroundColor = green;
    EXPECT_LT(difference(paint().at(5, 5), green), 0.01f);

    // The sky is bluer overhead than at the horizon.
    camera->clearMode = Camera::ClearMode::Skybox;
    const Picture sky = paint();
    const Color top = sky.at(cx, 2);
    const Color middle = sky.at(cx, cy);
    // Only the relation between channels is checked, not an exact sky colour: red grows from the
    // top toward the middle of the picture.
    EXPECT_GT(top.b, top.r);
    EXPECT_GT(middle.r, top.r);
}

TEST_F(SceneRendererTest, MeshesWithoutNormalsAreShadedByTheirFaces) {
    load([](Scene& s) {
        addCamera(s);
        addSun(s);
        auto bare = cubeMesh();
        // The positions are copied out before being set again on the same mesh, this time without
        // normals. The limits below match those for the cube with normals, so shading by faces
        // must come out as bright.
        std::vector<Vec3> positions = bare->positions();
        bare->setVertices(std::move(positions));
        SceneObject& cube = addCube(s, {0, 0, 5}, red);
        cube.getComponent<MeshRenderer>()->setMesh(bare);
    });
    const Color middle = paint().at(cx, cy);
    EXPECT_GT(middle.r, 0.9f);
    EXPECT_LT(middle.g, 0.2f);
}

TEST_F(SceneRendererTest, MirroredObjectsStillShowTheFacesTowardTheCamera) {
    load([](Scene& s) {
        addCamera(s);
        addSun(s);
        // A negative scale on one axis turns the winding of every triangle round. If culling
        // ignored that, the front faces would be dropped and the middle would show the cube's
        // inside or nothing.
        addCube(s, {0, 0, 5}, red, {-2, 2, 2});
    });
    EXPECT_GT(paint().at(cx, cy).r, 0.9f);
}

TEST_F(SceneRendererTest, SeeThroughMaterialsBlendWithWhatIsBehind) {
    load([](Scene& s) {
        addCamera(s);
        addSun(s);
        // The green cube's front is at depth 7 and the half clear red one's at 4. Green must still
        // come through, so red can neither be drawn as opaque nor hide what is behind it by depth.
        addCube(s, {0, 0, 9}, green, Vec3(4));
        addCube(s, {0, 0, 5}, {1, 0, 0, 0.5f});
    });
    const Color middle = paint().at(cx, cy);
    EXPECT_GT(middle.r, 0.4f);
    EXPECT_GT(middle.g, 0.4f);
}

TEST_F(SceneRendererTest, TexturesWithClearPartsAreBlendedToo) {
    auto glass = std::make_shared<Texture>("Glass", 1, 1);
    glass->fill({1, 0, 0, 0.5f});
    load([&](Scene& s) {
        addCamera(s);
        addSun(s);
        addCube(s, {0, 0, 9}, green, Vec3(4));
        // The material colour is fully opaque here, so the texture's alpha is the only sign that
        // the cube needs blending.
        auto material =
            addCube(s, {0, 0, 5}, Color::white()).getComponent<MeshRenderer>()->sharedMaterial();
        material->setShader("Unlit");
        material->setMainTexture(glass);
    });
    const Color middle = paint().at(cx, cy);
    // Unlit red at half alpha over green, which has no red of its own: 1 * 0.5 + 0 * 0.5 = 0.5.
    EXPECT_NEAR(middle.r, 0.5f, 0.1f);
    EXPECT_GT(middle.g, 0.4f);
}

TEST_F(SceneRendererTest, BlendShapesMoveTheDrawnMesh) {
    Ref<SkinnedMeshRenderer> body;
    load([&](Scene& s) {
        addCamera(s);
        addSun(s);
        auto mesh = cubeMesh();
        // One offset per vertex, all the same, so the shape slides the whole cube one unit to the
        // right without deforming it.
        mesh->addBlendShape("Aside", std::vector<Vec3>(mesh->vertexCount(), Vec3(1.0f, 0, 0)));
        SceneObject& o = s.createObject("Body");
        o.transform().setPosition({0, 0, 5});
        body = o.addComponent<SkinnedMeshRenderer>(mesh, std::make_shared<Material>("Body", red));
    });
    EXPECT_GT(paint().at(cx, cy).r, 0.9f);

    // Weights run to 100 for the full offset. The cube is one unit wide here, so it moves from
    // -0.5..0.5 to 0.5..1.5 and clears the middle of the picture.
    body->setBlendShapeWeight(0, 100);
    const Picture moved = paint();
    EXPECT_LT(moved.at(cx, cy).r, 0.1f);
    EXPECT_GT(moved.at(cx + 90, cy).r, 0.9f);

    body->setBlendShapeWeight(0, 0);
    // Back at weight 0 the cube must return to its place, so offsets may not pile up from one
    // frame to the next.
    EXPECT_GT(paint().at(cx, cy).r, 0.9f);
}

TEST_F(SceneRendererTest, MainTexturesShowTheirPixelsAndFollowTheirChanges) {
    auto texture = std::make_shared<Texture>("Ink", 4, 4);
    texture->fill({0, 0, 1, 1});
    load([&](Scene& s) {
        addCamera(s);
        SceneObject& cube = addCube(s, {0, 0, 5}, Color::white());
        auto material = cube.getComponent<MeshRenderer>()->sharedMaterial();
        // An unlit shader with a white material shows the texture's colour unchanged, so no sun is
        // needed and the tolerance can be tight.
        material->setShader("Unlit/Texture");
        material->setMainTexture(texture);
    });
    EXPECT_LT(difference(paint().at(cx, cy), {0, 0, 1, 1}), 0.02f);
    // The texture has been drawn once by now, so a copy kept from the first paint would still show
    // blue.
    texture->fill(green);
    EXPECT_LT(difference(paint().at(cx, cy), green), 0.02f);
}

TEST_F(SceneRendererTest, ParticlesAreDrawnAsDotsFacingTheCamera) {
    load([](Scene& s) {
        addCamera(s);
        SceneObject& o = s.createObject("Sparks");
        o.transform().setPosition({0, 0, 5});
        ParticleEffect& e = o.addComponent<ParticleEffect>();
        // One particle with no speed, no further emission and a long life is still at the object's
        // position when the picture is taken.
        e.burstCount = 1;
        e.rate = 0;
        e.startSpeed = 0;
        e.startSize = 1.5f;
        e.startLifetime = 10;
        e.startColor = {1, 1, 0, 1};
    });
    const Picture p = paint();
    const Color middle = p.at(cx, cy);
    EXPECT_GT(middle.r, 0.9f);
    EXPECT_GT(middle.g, 0.9f);
    // The dot reaches about 0.75 units from its centre, so 100 pixels higher only the black
    // background is left.
    EXPECT_LT(p.at(cx, cy - 100).r, 0.05f);
}

} // namespace
} // namespace brawn::test
