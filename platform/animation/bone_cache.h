#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/ref.h"

namespace brawn {

class SceneObject;
class SkinnedMeshRenderer;

// Finds the bones that poses name: the animated object itself (an empty name) or the first
// object with that name at or below it, depth first, inactive ones included. A name is
// searched once and remembered; a bone that cannot be found is searched again later, in case
// it appears. Each kind of miss is logged once per bone, so bad content shows without
// flooding the log every frame.
class BoneCache {
public:
    // The bone's object, or nullptr.
    SceneObject* find(SceneObject& root, std::string_view name);
    // The skinned renderer on the bone, or nullptr.
    SkinnedMeshRenderer* skin(SceneObject& root, std::string_view name);
    // Logs, once per bone, a blend shape the bone's mesh does not have.
    void reportMissingShape(SceneObject& root, std::string_view name, const std::string& shape);

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    struct Entry {
        Ref<SceneObject> bone;
        bool boneWarned = false;
        bool skinWarned = false;
        bool shapeWarned = false;
    };

    Entry& entry(SceneObject& root, std::string_view name);

    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> entries_;
};

} // namespace brawn
