/*
 * Answers questions about the running scene and acts on the objects it finds, mostly on lists that
 * the caller owns. The clip-player functions share one picking step, so they reuse an idle player
 * where there is one and restart the first otherwise. The screen-space functions convert between
 * world and pixel positions through the camera they are given. The see-through check works across
 * calls: the caller must pass the same renderer list each time, since that list records what still
 * has to be restored.
 */
#include <stdexcept>

#include <glm/geometric.hpp>

#include "game/common/extensions.h"
#include "platform/animation/clip_player.h"
#include "platform/core/program_statics.h"
#include "platform/core/scene_object.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/particle_effect.h"
#include "platform/render/renderer.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/rect.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace brawn {

namespace {
const bool extensionsSceneStaticsRegistered =
    ProgramStatics::add([] { Extensions::SpawnAtFixedDistances({}, false); });
} // namespace

bool Extensions::IsPointerOverScreenElement() {
    Engine& engine = Engine::current();
    const Input& input = engine.input();
    const UiSystem& ui = engine.ui();
    // A touch screen has no mouse pointer; its fingers are asked about below.
    if (!input.touchSupported() && ui.isPointerOverElement(PointerEvent::mouseId)) {
        return true;
    }
    // Only the first finger counts, and only in the frame it touches down. An element that is
    // already selected also makes the answer true, even if the finger is elsewhere.
    if (input.touchCount() > 0 && input.touch(0).phase == TouchPhase::Began) {
        return ui.isPointerOverElement(input.touch(0).fingerId) ||
               static_cast<bool>(ui.currentSelected());
    }
    return false;
}

ParticleEffect*
Extensions::ReturnInActiveParticle(const std::vector<Ref<ParticleEffect>>& particles) {
    for (const auto& p : particles) {
        if (!p->isPlaying()) {
            return p.get();
        }
    }
    return particles.at(0).get();
}

ClipPlayer* Extensions::GetAnimFromList(const std::vector<Ref<ClipPlayer>>& anims) {
    if (anims.empty()) {
        throw std::out_of_range("anims: the list of clip players is empty");
    }
    ClipPlayer* picked = anims.front().get();
    // The loop runs on after a match, so later idle players replace earlier ones: with player 0
    // playing and 1 and 2 idle, it picks 2. Absent entries are passed over.
    for (const auto& anim : anims) {
        if (anim && !anim->isPlaying()) {
            picked = anim.get();
        }
    }
    return picked;
}

void Extensions::PlayRealAnim(const std::vector<Ref<ClipPlayer>>& allAnim) {
    if (allAnim.empty()) {
        return;
    }
    // The fallback is the first entry unchecked, so the result can be null when that reference has
    // gone absent.
    if (ClipPlayer* anim = GetAnimFromList(allAnim)) {
        anim->play();
    }
}

void Extensions::PlayRealAnim(const std::vector<Ref<ClipPlayer>>& allAnim, Vec3 targetPos) {
    if (allAnim.empty()) {
        return;
    }
    ClipPlayer* anim = GetAnimFromList(allAnim);
    anim->transform().setPosition(targetPos);
    anim->play();
}

// The unnamed int only selects this overload.
void Extensions::PlayRealAnim(const std::vector<Ref<ClipPlayer>>& allAnim, int) {
    if (allAnim.empty()) {
        return;
    }
    ClipPlayer* anim = GetAnimFromList(allAnim);
    if (!anim) {
        return;
    }
    anim->play();
    // The coins are paid once a player has been found, whether or not it has a label to announce
    // them.
    ScoreAdder(15);
    SceneObject& object = anim->object();
    if (object.childCount() > 0) {
        if (Text* label = object.child(0).getComponent<Text>()) {
            label->setText("Head Hit!\n +15 Coins");
        }
    }
}

Vec3 Extensions::SetHandlePositionScreenSpace(const RectTransform& screenPos, float planeDistance,
                                              const Camera& canvasCamera) {
    // The projection supplies only the pixel x and y; the element's own depth is dropped and
    // `planeDistance` takes its place.
    const Vec3 screenPoint = canvasCamera.worldToScreenPoint(screenPos.transform().position());
    return canvasCamera.screenToWorldPoint(Vec3(screenPoint.x, screenPoint.y, planeDistance));
}

Rect Extensions::RectTransformToScreenSpace(const RectTransform& transform) {
    const Vec3 scale = transform.transform().lossyScale();
    const Rect local = transform.rect();
    const float w = local.width * scale.x;
    const float h = local.height * scale.y;
    const Vec3 position = transform.transform().position();
    const Vec2 pivot = transform.pivot();
    // The position marks the pivot, so the pivot's share of the size is subtracted to reach the
    // corner. A width of 100 at scale 2 with pivot 0.5 and position x = 300 gives w = 200 and a
    // left edge at 200.
    return {position.x - w * pivot.x, position.y - h * pivot.y, w, h};
}

Vec3 Extensions::SetHandlePositionScreenSpace(float planeDistance, const Camera& canvasCamera) {
    const Vec2 pointer = Engine::current().input().mousePosition();
    return canvasCamera.screenToWorldPoint(Vec3(pointer, planeDistance));
}

Transform* Extensions::GetClosestActiveDoll(const std::vector<Ref<Transform>>& ddList,
                                            Vec3 fromThis) {
    Transform* closest = nullptr;
    float best = 0;
    for (const auto& t : ddList) {
        if (!t || !t->object().activeInHierarchy()) {
            continue;
        }
        const Vec3 d = t->position() - fromThis;
        // Squared distances sort in the same order as distances, so no square root is needed.
        const float distance = glm::dot(d, d);
        // Testing `closest` first lets the first active entry in, as `best` is still 0 then and no
        // distance is below it.
        if (!closest || distance < best) {
            closest = t.get();
            best = distance;
        }
    }
    return closest;
}

void Extensions::CheckOverlapWithCamera(std::vector<Ref<Renderer>>& renderers,
                                        const std::shared_ptr<Material>& original,
                                        const std::shared_ptr<Material>& transparent, Vec3 position,
                                        LayerMask mask) {
    // Collects the renderers found in this call, to be compared with those remembered from earlier
    // calls. An object with several colliders may appear here twice, which does not affect the
    // search below.
    std::vector<Ref<Renderer>> near;
    for (Collider* collider : Engine::current().physics().overlapSphere(position, 7.0f, mask)) {
        Renderer* renderer = collider->object().getComponent<Renderer>();
        if (!renderer) {
            continue;
        }
        renderer->setSharedMaterial(transparent);
        ListAdds(renderers, Ref<Renderer>(renderer));
        near.emplace_back(renderer);
    }
    // ListRemoves erases from `renderers`, so the loop walks a copy; erasing from the list being
    // walked would invalidate its iterators. If the list holds A and B and only B is still in the
    // sphere, A gets `original` back and leaves the list, while B stays.
    const auto current = renderers;
    for (const auto& renderer : current) {
        if (renderer && std::find(near.begin(), near.end(), renderer) == near.end()) {
            renderer->setSharedMaterial(original);
            ListRemoves(renderers, renderer);
        }
    }
}

void Extensions::SpawnAtFixedDistances(Vec3 mousePosition, bool mouseHoldStatus) {
    if (!mouseHoldStatus) {
        return;
    }
    // Nothing is placed along the way yet: the walk only keeps its last point.
    _lastPlacedObjectLocation = mousePosition;
}

} // namespace brawn
