/*
 * Builds the template for a coin pop-up whose position is chosen afresh on activation rather than
 * fixed at build time. When a pop-up's group activates, its PopUpPlace component looks at the
 * others still showing in the scene and takes a free place or the oldest one. The shared rise clip
 * then reads that choice on each step to position and fade the group. The two components must
 * therefore sit on the same object.
 */
#include "content/screens/coin_pop_up.h"

#include <array>
#include <memory>

#include "content/screens/screen_art.h"
#include "content/screens/screen_parts.h"
#include "game/training/hit_money_canvas.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/clip_player.h"
#include "platform/core/component.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {

constexpr float popUpSeconds = 1.2f;
constexpr float popUpRise = 30;
constexpr Vec2 popUpSize{240, 80};

// Where pop-ups show, from the screen centre: above the target, left of the character panel,
// the nearest to the target first. Rows are a pop-up and its rise apart.
constexpr std::array<Vec2, 4> places{{{150, 300}, {150, 440}, {-110, 300}, {-110, 440}}};

// Sets one alpha on every graphic under the pop-up and keeps their colours, so it serves the
// gradual fade as well as full hiding.
void hide(SceneObject& popUp, float alpha) {
    for (Graphic* g : popUp.getComponentsInChildren<Graphic>()) {
        Color c = g->color();
        c.a = alpha;
        g->setColor(c);
    }
}

// The place a pop-up took, and when. A pop-up that gave its place up to a newer one stays
// hidden until its hit's pop-up goes.
class PopUpPlace final : public Component {
public:
    std::size_t place = 0;
    double shownAt = 0;
    bool retired = false;

protected:
    void onActivated() override {
        shownAt = engine().time().realtimeSinceStartup();
        std::array<PopUpPlace*, places.size()> holders{};
        for (PopUpPlace* other : scene().findAll<PopUpPlace>()) {
            // Retired pop-ups and those older than the clip's length no longer hold a place, even
            // if their objects are still in the scene.
            if (other == this || other->retired || shownAt - other->shownAt >= popUpSeconds) {
                continue;
            }
            PopUpPlace*& holder = holders[other->place];
            if (!holder || other->shownAt > holder->shownAt) {
                holder = other;
            }
        }
        std::size_t oldest = 0;
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (!holders[i]) {
                place = i;
                return;
            }
            // Every place up to i is held by now, since a free one returns at once, so neither
            // pointer is null. With places taken at 0.3, 0.1, 0.2 and 0.4 seconds, place 1 is
            // reused.
            if (holders[i]->shownAt < holders[oldest]->shownAt) {
                oldest = i;
            }
        }
        place = oldest;
        holders[oldest]->retire();
    }

private:
    void retire() {
        retired = true;
        hide(object(), 0);
    }
};

// One clip serves all pop-ups, because it keeps no state of its own and reads the place from the
// object it moves.
std::shared_ptr<const AnimationClip> riseClip() {
    static const std::shared_ptr<const AnimationClip> clip =
        std::make_shared<AnimationClip>("Rise", popUpSeconds, false, [](SceneObject& o, float t) {
            const PopUpPlace& at = *o.getComponent<PopUpPlace>();
            // The rise starts fast and slows: at t = 0.5 it has covered 0.75 of the way, 22.5 of
            // 30 pixels.
            const float eased = 1 - (1 - t) * (1 - t);
            o.getComponent<RectTransform>()->setAnchoredPosition(places[at.place] +
                                                                 Vec2{0, popUpRise * eased});
            const float fade = t < 0.6f ? 1 : 1 - (t - 0.6f) / 0.4f;
            // The retired flag is tested on each step, because the fade would otherwise overwrite
            // the zero alpha set by retire(). At t = 0.8 the fade is 0.5.
            hide(o, at.retired ? 0 : fade);
        });
    return clip;
}

} // namespace

Prefab coinPopUpTemplate() {
    return [](Scene& scene, SceneObject* parent) -> SceneObject& {
        // Over the training screen, under any dialog or card that opens while they rise.
        SceneObject& canvas = makeCanvas(scene, "HitMoneyCanvas", 5, false);
        if (parent) {
            canvas.setParent(parent, false);
        }
        HitMoneyCanvas& money = canvas.addComponent<HitMoneyCanvas>();
        SceneObject& group = makePanel(scene, "HitMoneyGroup", canvas,
                                       UiRect::at({0.5f, 0.5f}, places[0], popUpSize));
        group.addComponent<PopUpPlace>();
        makePicture(scene, "HitMoneyCoin", group, UiRect::at({0, 0.5f}, {32, 0}, {56, 56}),
                    coinSprite());
        // The text spans 65 to 235 of the 240 wide group, clear of the coin, which ends at 60.
        Text& amount = makeText(scene, "HitMoneyText", group,
                                UiRect::at({0, 0.5f}, {150, 0}, {170, 80}), "", 48, gold);
        amount.setAlignment(TextAlignment::MiddleLeft);
        outline(amount);
        money.moneyTxt = amount;
        ClipPlayer& clips = group.addComponent<ClipPlayer>();
        clips.addClip(riseClip());
        clips.setPlayAutomatically(true);
        return canvas;
    };
}

} // namespace brawn::content
