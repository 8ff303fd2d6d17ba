#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/ref.h"

namespace brawn {

class SceneObject;
class Transform;

// Finds the bones that poses name: the animated object itself or a descendant with that name
// (depth first, inactive ones included). A name is searched once and remembered; a bone that
// cannot be found is logged once and searched again later, in case it appears.
class BoneCache {
public:
    // The bone's object, or nullptr. An empty name is the root itself.
    SceneObject* find(SceneObject& root, std::string_view name);

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    struct Entry {
        Ref<SceneObject> bone;
        bool warned = false;
    };

    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> entries_;
};

} // namespace brawn
