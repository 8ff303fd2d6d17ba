#include "content/screens/storage_notice.h"

#include "content/kit/ui_kit.h"
#include "game/screens/storage_notice.h"
#include "platform/core/scene.h"
#include "platform/ui/press_hold_on_close.h"

namespace brawn::content {

namespace {
constexpr Color cardColor{0.16f, 0.1f, 0.06f, 1};
constexpr Color closeColor{0.45f, 0.32f, 0.2f, 1};
constexpr Color warmWhite{0.98f, 0.93f, 0.85f, 1};
} // namespace

void buildStorageNotice(Scene& scene) {
    SceneObject& canvas = makeCanvas(scene, "StorageNoticeCanvas", 21);
    StorageNotice& component = canvas.addComponent<StorageNotice>();

    // Right of centre and above the purchase and fight rows, below the drawing pad: clear of
    // the level labels, the bars and the power indicator on the left.
    SceneObject& card =
        makePanel(scene, "StorageNotice", canvas, UiRect::at({0.5f, 0}, {190, 535}, {620, 80}));
    card.addComponent<PressHoldOnClose>();
    makeImage(scene, "StorageNoticeCard", card, UiRect::fill(), cardColor);
    makeText(scene, "StorageNoticeText", card, UiRect::at({0, 0.5f}, {265, 0}, {490, 70}),
             "Progress cannot be saved right now", 28, warmWhite);
    Ref<StorageNotice> notice(component);
    makeButton(scene, "StorageNoticeClose", card, UiRect::at({1, 0.5f}, {-42, 0}, {64, 64}), "X",
               closeColor, [notice] {
                   if (notice) {
                       notice->Close();
                   }
               });
    component.notice = card;
}

} // namespace brawn::content
