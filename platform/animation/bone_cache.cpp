#include "platform/animation/bone_cache.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"

namespace brawn {

namespace {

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

} // namespace

SceneObject* BoneCache::find(SceneObject& root, std::string_view name) {
    if (name.empty()) {
        return &root;
    }
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        it = entries_.emplace(std::string(name), Entry{}).first;
    }
    Entry& entry = it->second;
    if (SceneObject* bone = entry.bone.get()) {
        return bone;
    }
    entry.bone = search(root, name);
    if (!entry.bone && !entry.warned) {
        entry.warned = true;
        Log::warning("a pose of '" + root.name() + "' names the missing bone '" +
                     std::string(name) + "'");
    }
    return entry.bone.get();
}

} // namespace brawn
