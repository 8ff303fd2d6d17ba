#pragma once

namespace brawn {
class Scene;
} // namespace brawn

namespace brawn::content {

// The "progress cannot be saved" card on its own canvas above every screen: small and opaque,
// in the gap above the bottom controls that every screen leaves, with a button that closes it.
void buildStorageNotice(Scene& scene);

} // namespace brawn::content
