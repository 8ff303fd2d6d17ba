/*
 * Lays out a label tab at the left and a bar in the remaining width, then returns references to
 * the root and both fills. It sets no fill amount; that is left to whoever receives the
 * references.
 */
#include "content/screens/stamina_bar.h"

#include "content/screens/screen_parts.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {

constexpr float tabWidth = 200;
constexpr float gap = 10;
constexpr float border = 6;
constexpr Color back{0.08f, 0.07f, 0.12f, 0.9f};
constexpr Color follow{1, 0.95f, 0.65f, 1};
constexpr Color fill{0.3f, 0.88f, 0.35f, 1};

Image& bar(Scene& scene, const std::string& name, SceneObject& parent, Color color) {
    UiRect r = UiRect::fill();
    // On a stretched rect the size is relative to the parent, so -12 leaves a 6 unit border of the
    // backing on each side.
    r.size = {-2 * border, -2 * border};
    Image& image = makeImage(scene, name, parent, r, color);
    image.setType(Image::Type::Filled);
    image.setFillMethod(Image::FillMethod::Horizontal);
    image.setRaycastTarget(false); // taps go through to the tap control below
    return image;
}

} // namespace

StaminaBar buildStaminaBar(Scene& scene, const std::string& name, SceneObject& parent,
                           UiRect rect) {
    SceneObject& root = makePanel(scene, name, parent, rect);
    const float height = rect.size.y;
    UiRect tabRect = UiRect::at({0, 0.5f}, {tabWidth * 0.5f, 0}, {tabWidth, height});
    Image& tab = makeRoundPanel(scene, name + "Tab", root, tabRect, back);
    tab.setRaycastTarget(false);
    makeText(scene, "StaminaLabel", tab.object(), UiRect::fill(), "STAMINA", height * 0.54f);

    // For a rect 600 wide the bar gets 600 - 200 - 10 = 390. Its centre lies 195 in from the right
    // edge, so it starts at 210, just past the tab and the gap.
    const float barWidth = rect.size.x - tabWidth - gap;
    Image& backing =
        makeImage(scene, name + "Back", root,
                  UiRect::at({1, 0.5f}, {-barWidth * 0.5f, 0}, {barWidth, height}), back);
    backing.setRaycastTarget(false);
    Image& trailing = bar(scene, "FollowStaminaBar", backing.object(), follow);
    Image& stamina = bar(scene, "StaminaBar", backing.object(), fill);
    return {root, stamina, trailing};
}

} // namespace brawn::content
