#pragma once

#include <vector>

namespace brawn {

class Animator;
class ClipPlayer;
class Scene;

// Advances every active and enabled animator and clip player once per frame, after the frame
// hooks and tweens, in the order they were activated. Components join when they are activated
// and leave when they are deactivated (which destruction always runs first), so a frame never
// reaches a destroyed component and costs nothing for inactive ones. A pose or clip that throws
// is reported like a failing hook, and the others go on.
class AnimationSystem {
public:
    explicit AnimationSystem(Scene& scene) : scene_(scene) {}
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // `dt` is the frame's game time.
    void update(float dt);
    // Members taking part in the next update.
    int animatorCount() const;
    int clipPlayerCount() const;

private:
    friend class Animator;
    friend class ClipPlayer;

    // Entries leaving while an update runs are set to null and swept after it.
    template <class T> struct Members {
        std::vector<T*> list;
        bool hasGaps = false;
    };

    void add(Animator& animator) { animators_.list.push_back(&animator); }
    void add(ClipPlayer& player) { clipPlayers_.list.push_back(&player); }
    void remove(Animator& animator);
    void remove(ClipPlayer& player);
    template <class T> void remove(Members<T>& members, T* member);
    template <class T> void advance(Members<T>& members, float dt, const char* what);
    template <class T> static int count(const Members<T>& members);

    Scene& scene_;
    Members<Animator> animators_;
    Members<ClipPlayer> clipPlayers_;
    bool updating_ = false;
};

} // namespace brawn
