/*
 * Collects the enabled cameras, drawable meshes, effects and lighting once per frame, then runs
 * the same camera pass for texture targets and for the screen. Within a pass the meshes are culled
 * by bounding sphere, split into opaque and see-through, sorted and drawn, with the sky between
 * the two groups and the particles last. The passes share the GL state and the two draw lists, so
 * the order of steps matters and each pass puts back what the next one relies on.
 */
#include "frontend/render/scene_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "frontend/render/scene_lighting.h"
#include "frontend/render/texture_cache.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_effect.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"

namespace brawn::frontend {

namespace {

// A material whose shader name says so is drawn without light (its colour as it is).
bool isUnlit(const Material& material) {
    // The match is case-sensitive and may be anywhere in the name.
    return material.shader().find("Unlit") != std::string::npos;
}

} // namespace

SceneRenderer::SceneRenderer(TextureCache& textures) : textures_(textures) {}

void SceneRenderer::draw(Scene& scene, const RenderSettings& settings, bool screenCameras) {
    std::vector<const Camera*> cameras;
    std::vector<const Camera*> pictures;
    for (const Camera* camera : scene.findAll<Camera>()) {
        if (camera->enabled()) {
            if (camera->targetTexture) {
                pictures.push_back(camera);
            } else if (screenCameras) {
                cameras.push_back(camera);
            }
        }
    }
    const auto byDepth = [](const Camera* a, const Camera* b) { return a->depth < b->depth; };
    // A stable sort keeps cameras of equal depth in the order the scene gave them, so they do not
    // swap from frame to frame.
    std::stable_sort(cameras.begin(), cameras.end(), byDepth);
    std::stable_sort(pictures.begin(), pictures.end(), byDepth);

    // Leaves early without touching GL state; the caches are not collected in this case either.
    if (cameras.empty() && pictures.empty()) {
        return;
    }

    std::vector<const Renderer*> renderers;
    for (const Renderer* r : scene.findAll<Renderer>()) {
        // inView() and drawMesh() use the mesh without checking it, so renderers without one must
        // be dropped here.
        if (r->enabled() && r->mesh() && !r->mesh()->indices().empty()) {
            renderers.push_back(r);
        }
    }
    std::vector<const ParticleEffect*> effects;
    for (const ParticleEffect* e : scene.findAll<ParticleEffect>()) {
        if (e->enabled()) {
            effects.push_back(e);
        }
    }
    const SceneLighting lighting = SceneLighting::gather(scene, settings);
    // Pictures come before the screen cameras, so a mesh on screen that shows one gets this
    // frame's content.
    for (const Camera* camera : pictures) {
        drawPicture(*camera, lighting, renderers, effects);
    }
    for (const Camera* camera : cameras) {
        drawCamera(*camera, lighting, renderers, effects);
    }
    // Collected only after the last camera, when no reference to a cached mesh is in use any more.
    meshes_.collect();
    textures_.collect();
}

void SceneRenderer::drawPicture(const Camera& camera, const SceneLighting& lighting,
                                const std::vector<const Renderer*>& renderers,
                                const std::vector<const ParticleEffect*>& effects) {
    const TextureCache::TargetFrame target = textures_.renderTarget(camera.targetTexture);
    // Framebuffer 0 is the window itself, so going on would draw the picture over it.
    if (target.frame == 0) {
        return;
    }
    // The caller may be drawing into a framebuffer of its own, so its binding, viewport and
    // scissor state are saved and put back rather than reset to the window's.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, target.frame);
    glViewport(0, 0, target.size.width, target.size.height);
    glDisable(GL_SCISSOR_TEST);
    drawCamera(camera, lighting, renderers, effects);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (scissor) {
        glEnable(GL_SCISSOR_TEST);
    }
}

void SceneRenderer::drawCamera(const Camera& camera, const SceneLighting& lighting,
                               const std::vector<const Renderer*>& renderers,
                               const std::vector<const ParticleEffect*>& effects) {
    const Mat4 view = camera.viewMatrix();
    const Mat4 projection = camera.projectionMatrix();
    const Mat4 viewProjection = projection * view;

    if (camera.clearMode == Camera::ClearMode::SolidColor) {
        const Color c = camera.backgroundColor;
        // A picture keeps the colour's alpha, so the interface shows through around it.
        glClearColor(c.r, c.g, c.b, camera.targetTexture ? c.a : 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.targetTexture) {
        // Nothing of the last picture stays under the sky.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // The colour stays, so this camera draws over what earlier ones left, while the cleared
        // depth keeps their meshes from hiding its own.
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    const Vec3 eye = camera.transform().position();
    const Vec3 forward = camera.transform().forward();
    const Frustum frustum(viewProjection);
    opaque_.clear();
    transparent_.clear();
    for (const Renderer* r : renderers) {
        if (!inView(*r, frustum)) {
            continue;
        }
        // Measured at the object's origin, along the view direction. Large or crossing see-through
        // meshes are therefore ordered by that one point, not by their surfaces.
        const float distance = glm::dot(r->transform().position() - eye, forward);
        (seeThrough(r->sharedMaterial().get()) ? transparent_ : opaque_).push_back({r, distance});
    }
    // Near to far cuts overdraw for the opaque; far to near is what blending needs.
    std::sort(opaque_.begin(), opaque_.end(),
              [](const Draw& a, const Draw& b) { return a.distance < b.distance; });
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Draw& a, const Draw& b) { return a.distance > b.distance; });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glActiveTexture(GL_TEXTURE0);
    lit_.beginView(viewProjection, eye, lighting);
    for (const Draw& d : opaque_) {
        drawMesh(*d.renderer);
    }
    if (camera.clearMode == Camera::ClearMode::Skybox) {
        // After the opaque meshes, so only the sky that shows is painted.
        sky_.draw(projection, view, lighting);
        // The sky was drawn in between, so the lit shader is set up again before the see-through
        // meshes use it.
        lit_.beginView(viewProjection, eye, lighting);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through meshes are hidden by nearer opaque ones but write no depth themselves, so they
    // do not block each other or the particles.
    glDepthMask(GL_FALSE);
    for (const Draw& d : transparent_) {
        drawMesh(*d.renderer);
    }
    // Depth writing has to be on again before the next glClear, which would otherwise leave the
    // old depth in place.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // drawMesh() leaves the winding of its last mesh behind, which is counter-clockwise after a
    // mirrored one.
    glFrontFace(GL_CW);

    particles_.draw(effects, camera, viewProjection, textures_);
}

// A renderer without a material counts as opaque; drawMesh() paints it white.
bool SceneRenderer::seeThrough(const Material* material) {
    return material &&
           (material->color().a < 1.0f || textures_.seeThrough(material->mainTexture()));
}

// Tests a world-space sphere that may be larger than the mesh but should not be smaller, since a
// mesh wrongly rejected here would vanish from the picture.
bool SceneRenderer::inView(const Renderer& renderer, const Frustum& frustum) {
    const MeshCache::Reach& reach = meshes_.reach(renderer.mesh());
    const Mat4& model = renderer.transform().localToWorld();
    const Vec3 centre = Vec3(model * Vec4(reach.centre, 1.0f));
    // The columns' lengths are the scales along the object's axes, and the largest one covers them
    // all: scales 1, 3 and 2 turn a radius of 2 into 6.
    const float scale = std::max(
        {glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    // Blend shapes can push vertices outside the rest sphere, so the current weights widen it.
    const float radius =
        scale * (skinned ? reach.radiusAt(skinned->blendShapeWeights()) : reach.radius);
    return frustum.mayHold(centre, radius);
}

void SceneRenderer::drawMesh(const Renderer& renderer) {
    const Mat4& model = renderer.transform().localToWorld();
    const float determinant = glm::determinant(glm::mat3(model));
    // A flattened object has no area to draw (and no normals to light it with).
    if (std::abs(determinant) < 1e-12f) {
        return;
    }
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    // A skinned renderer whose mesh has no blend shapes cannot differ from the mesh at rest, so it
    // shares the rigid copy instead of getting its own.
    const GpuMesh& gpu = skinned && renderer.mesh()->blendShapeCount() > 0
                             ? meshes_.skinned(*skinned)
                             : meshes_.rigid(renderer.mesh());
    const std::shared_ptr<Material> material = renderer.sharedMaterial();
    const std::shared_ptr<Texture> texture = material ? material->mainTexture() : nullptr;
    // A negative determinant means the object is mirrored, as with scale (-1, 1, 1). That reverses
    // the winding on screen, and without the switch culling would remove the front faces.
    glFrontFace(determinant < 0 ? GL_CCW : GL_CW);
    glBindTexture(GL_TEXTURE_2D, textures_.get(texture));
    // Without a material the mesh is drawn white and lit. A texture that has no pixels is treated
    // as no texture.
    lit_.setObject(model, material ? material->color() : Color::white(), gpu.hasNormals(),
                   !material || !isUnlit(*material), texture && texture->hasPixels());
    gpu.draw();
}

} // namespace brawn::frontend
