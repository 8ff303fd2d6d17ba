/*
 * Finds the objects and skinned mesh renderers that poses name, and remembers each found object by
 * name. All lookups go through entry(), which also holds the flags that limit each kind of warning
 * to one per name. The root is not part of the key, so one cache must serve one root.
 */
#include "platform/animation/bone_cache.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace brawn {

namespace {

// Depth first, starting with the node itself: of several objects with the same name, the first one
// met wins.
SceneObject* search(SceneObject& node, std::string_view name) {
    if (node.name() == name) {
        return &node;
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        if (SceneObject* found = search(node.child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

std::string describe(SceneObject& root, std::string_view name) {
    return name.empty() ? "'" + root.name() + "'"
                        : "the bone '" + std::string(name) + "' of '" + root.name() + "'";
}

} // namespace

BoneCache::Entry& BoneCache::entry(SceneObject& root, std::string_view name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        it = entries_.emplace(std::string(name), Entry{}).first;
    }
    Entry& e = it->second;
    // An empty name means the root. A bone that is not found is searched for again on the next
    // call, so one added later is picked up.
    if (!e.bone) {
        e.bone = name.empty() ? &root : search(root, name);
        if (!e.bone && !e.boneWarned) {
            e.boneWarned = true;
            Log::warning("a pose of '" + root.name() + "' names the missing bone '" +
                         std::string(name) + "'");
        }
    }
    return e;
}

SceneObject* BoneCache::find(SceneObject& root, std::string_view name) {
    return entry(root, name).bone.get();
}

SkinnedMeshRenderer* BoneCache::skin(SceneObject& root, std::string_view name) {
    Entry& e = entry(root, name);
    // entry() has already reported the missing bone.
    if (!e.bone) {
        return nullptr;
    }
    auto* renderer = e.bone->getComponent<SkinnedMeshRenderer>();
    if (!renderer && !e.skinWarned) {
        e.skinWarned = true;
        Log::warning("a pose sets blend shapes on " + describe(root, name) +
                     ", which has no skinned mesh renderer");
    }
    return renderer;
}

void BoneCache::reportMissingShape(SceneObject& root, std::string_view name,
                                   const std::string& shape) {
    Entry& e = entry(root, name);
    // One flag covers the whole bone, so a second missing shape on it is not logged.
    if (!e.shapeWarned) {
        e.shapeWarned = true;
        Log::warning("a pose sets the missing blend shape " + shape + " on " +
                     describe(root, name));
    }
}

} // namespace brawn
