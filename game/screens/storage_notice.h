#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class SceneObject;

// Tells the player, at most once a launch, that progress cannot be saved right now (a full or
// read-only disk, another program holding the file): a small card that the player closes, and
// that goes by itself when saving works again. Nothing is lost meanwhile: the store keeps
// every value and writes it as soon as the disk allows.
class StorageNotice : public Component {
public:
    // The card; hidden in the scene.
    Ref<SceneObject> notice;

    // Bound to the card's close button: the card stays away for the rest of the launch.
    void Close();

protected:
    void onFirstFrame() override;
    void onFrame() override;

private:
    friend struct StorageNoticeStatics;
    // The card has been shown this launch; survives reloads.
    static inline bool told = false;
    bool showing = false;
};

} // namespace brawn
