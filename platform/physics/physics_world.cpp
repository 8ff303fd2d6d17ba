#include "platform/physics/physics_world.h"

namespace brawn {

void PhysicsWorld::step(float) {
    (void)scene_;
}
void PhysicsWorld::reset() {}

} // namespace brawn
