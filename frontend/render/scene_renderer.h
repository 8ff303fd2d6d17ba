#pragma once

#include <vector>

#include "frontend/render/frustum.h"
#include "frontend/render/lit_shader.h"
#include "frontend/render/mesh_cache.h"
#include "frontend/render/particle_painter.h"
#include "frontend/render/sky_painter.h"

namespace brawn {
class Camera;
class Material;
class Renderer;
class Scene;
struct RenderSettings;
} // namespace brawn

namespace brawn::frontend {

struct SceneLighting;
class TextureCache;

// Draws the scene as its cameras see it. Cameras with a target texture draw into it first, each
// into its own framebuffer; then the others into the current viewport: per camera the clear
// colour, the opaque meshes in view near to far, the sky where they left room, the see-through
// ones (a faded colour, or a texture with clear parts) from the back forward, then the particles.
// The cameras' matrices are used as they stand (left-handed, into GL clip space), so front faces
// wind clockwise; mirrored objects flip that.
class SceneRenderer {
public:
    explicit SceneRenderer(TextureCache& textures);
    // Every active camera, lowest depth first; with none the picture is cleared to black.
    // Without `screenCameras` only the cameras with a target texture draw (the screens hide
    // the rest).
    void draw(Scene& scene, const RenderSettings& settings, bool screenCameras = true);

private:
    struct Draw {
        const Renderer* renderer;
        float distance;
    };

    void drawPicture(const Camera& camera, const SceneLighting& lighting,
                     const std::vector<const Renderer*>& renderers,
                     const std::vector<const ParticleEffect*>& effects);
    void drawCamera(const Camera& camera, const SceneLighting& lighting,
                    const std::vector<const Renderer*>& renderers,
                    const std::vector<const ParticleEffect*>& effects);
    // Whether any of the renderer's mesh (in any shape its weights give) may be in view.
    bool inView(const Renderer& renderer, const Frustum& frustum);
    void drawMesh(const Renderer& renderer);
    bool seeThrough(const Material* material);

    TextureCache& textures_;
    MeshCache meshes_;
    LitShader lit_;
    SkyPainter sky_;
    ParticlePainter particles_;
    std::vector<Draw> opaque_;
    std::vector<Draw> transparent_;
};

} // namespace brawn::frontend
