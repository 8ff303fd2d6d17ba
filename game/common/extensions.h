#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/sequence/sequence.h"

namespace brawn {

class Camera;
class ClipPlayer;
class Component;
class LayerMask;
class Material;
class ParticleEffect;
class RectTransform;
class Renderer;
class SceneObject;
class Transform;
struct Rect;

// Small utilities shared by the whole game: deferred calls, coin helpers, the random level
// draw, list helpers, clip-player and screen-space helpers and a few scene queries.
class Extensions {
public:
    Extensions() = delete;

    // Calls `action` after the next physics step and then `delay` seconds of game time. The
    // wait belongs to `owner`, so it ends with owner's object or the scene.
    static void Wait(Component& owner, float delay, std::function<void()> action);
    // Calls `action` at once if there is one; the component is not used.
    static void ExtensionCall(Component& owner, const std::function<void()>& action);

    // Adds to the coin total (a negative value takes away; nothing keeps it above 0).
    static void ScoreAdder(int valueToAdd);
    // Adds a random reward scaled by `multiplier` and returns it.
    static int ScoreAdd(float multiplier);
    // Records a new high score; shows `highScoreObj` for one unless the game is over.
    static void GetHighScore(SceneObject& highScoreObj, bool isGameOver);

    // A uniform integer in [min, max) that differs from the stored level index. The caller
    // must offer at least one other value, or this never returns.
    static int RandomNum(int min, int max);

    // Appends `element` unless the list holds it already.
    template <class M> static void ListAdds(std::vector<M>& list, const M& element);
    // Removes the first `removeObject`, then every reference that has gone absent.
    template <class M>
    static void ListRemoves(std::vector<M>& availableObject, const M& removeObject);
    // Shuffles in place with the game's random source and returns the same list.
    template <class M> static std::vector<M>& Shuffle(std::vector<M>& list);

    // Whether the pointer (or a touch that has just begun) is over a screen element.
    static bool IsPointerOverScreenElement();
    // The first effect that is not playing, else the first; the list must not be empty.
    static ParticleEffect*
    ReturnInActiveParticle(const std::vector<Ref<ParticleEffect>>& particles);
    // The last idle clip player, or the first when all play; an empty list raises
    // std::out_of_range.
    static ClipPlayer* GetAnimFromList(const std::vector<Ref<ClipPlayer>>& anims);
    static void PlayRealAnim(const std::vector<Ref<ClipPlayer>>& allAnim);
    // Moves the picked clip player to `targetPos` before playing it.
    static void PlayRealAnim(const std::vector<Ref<ClipPlayer>>& allAnim, Vec3 targetPos);
    // Plays a head-hit reward: always 15 coins, whatever `score` says.
    static void PlayRealAnim(const std::vector<Ref<ClipPlayer>>& allAnim, int score);
    // The world point at `planeDistance` in front of the camera under a screen element.
    static Vec3 SetHandlePositionScreenSpace(const RectTransform& screenPos, float planeDistance,
                                             const Camera& canvasCamera);
    // The world point at `planeDistance` in front of the camera under the pointer.
    static Vec3 SetHandlePositionScreenSpace(float planeDistance, const Camera& canvasCamera);
    // The element's rectangle on the screen in pixels.
    static Rect RectTransformToScreenSpace(const RectTransform& transform);
    // The nearest transform whose object is active; ties keep the earlier one.
    static Transform* GetClosestActiveDoll(const std::vector<Ref<Transform>>& ddList,
                                           Vec3 fromThis);
    // Keeps the objects near `position` see-through and restores those left behind.
    static void CheckOverlapWithCamera(std::vector<Ref<Renderer>>& renderers,
                                       const std::shared_ptr<Material>& original,
                                       const std::shared_ptr<Material>& transparent, Vec3 position,
                                       LayerMask mask);
    // Walks from the last recorded point to the pointer in steps of 0.1 while held.
    static void SpawnAtFixedDistances(Vec3 mousePosition, bool mouseHoldStatus);

private:
    static Sequence ExecuteAction(float delay, std::function<void()> action);
    template <class M> static void CheckNull(std::vector<M>& list);
    static int randomIndex(int min, int max);
    static inline Vec3 _lastPlacedObjectLocation{0};
};

namespace detail {
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {};
} // namespace detail

template <class M> void Extensions::ListAdds(std::vector<M>& list, const M& element) {
    if (list.empty() || std::find(list.begin(), list.end(), element) == list.end()) {
        list.push_back(element);
    }
}

template <class M>
void Extensions::ListRemoves(std::vector<M>& availableObject, const M& removeObject) {
    const auto it = std::find(availableObject.begin(), availableObject.end(), removeObject);
    if (it != availableObject.end()) {
        availableObject.erase(it);
    }
    CheckNull(availableObject);
}

template <class M> void Extensions::CheckNull(std::vector<M>& list) {
    if constexpr (detail::IsRef<M>::value || std::is_pointer_v<M>) {
        for (std::size_t i = list.size(); i-- > 0;) {
            if (!list[i]) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
}

template <class M> std::vector<M>& Extensions::Shuffle(std::vector<M>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        const int j = randomIndex(i, count);
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
    return list;
}

} // namespace brawn
