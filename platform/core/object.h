#pragma once

#include <memory>
#include <string>

namespace brawn {

// Base of everything the scene owns (scene objects and their components). It carries the
// liveness token that weak references watch: once the engine destroys the object, every
// reference to it tests as absent.
class Object {
public:
    Object() : alive_(std::make_shared<char>(0)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<const void> liveToken() const { return alive_; }
    bool isAlive() const { return alive_ != nullptr; }

protected:
    // Called by the engine when the destruction takes effect.
    void kill() { alive_.reset(); }

private:
    friend class Scene;
    std::shared_ptr<const char> alive_;
};

} // namespace brawn
