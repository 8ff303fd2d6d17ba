/*
 * Builds the dialog that asks before a character is bought, and refills its texts each time it is
 * activated. UnlockQuestionText sits on the dialog's canvas and takes the character's index from
 * the chooser, using it for both the name and the price. YES and NO share one action that only
 * hides the canvas; the purchase is not made here. The YES button is returned with the canvas so
 * that the caller can reach it.
 */
#include "content/screens/unlock_question.h"

#include <cctype>
#include <utility>

#include "content/screens/screen_art.h"
#include "content/screens/screen_parts.h"
#include "game/common/amount_text.h"
#include "game/flow/level_manager.h"
#include "game/upgrades/change_char_ui_yes_btn.h"
#include "game/upgrades/upgrade_system.h"
#include "platform/core/component.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/press_hold_on_close.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {

constexpr Vec2 dialogSize{820, 620};
constexpr Color softWhite{0.88f, 0.86f, 0.95f, 1};

// Works on its own copy, byte by byte, so the caller's name keeps its case for the offer line.
std::string upper(std::string text) {
    for (char& c : text) {
        // toupper is undefined for negative values other than EOF, which a plain char can hold,
        // hence the step through unsigned char.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// Fills the question in for the character chosen, each time it opens.
class UnlockQuestionText final : public Component {
public:
    Ref<ChangeCharUiYesBtn> chooser;
    std::vector<std::string> names;
    Ref<Text> title;
    Ref<Text> offer;
    Ref<Text> price;

protected:
    // Reads the chooser once per activation, so its unlockChar must be set before the canvas is
    // shown. `names` must hold at least one entry, since front() is the fallback.
    void onActivated() override {
        // A negative index would turn into a huge one here and fail both range checks below,
        // giving the first name and a price of 0.
        const auto n = static_cast<std::size_t>(chooser->unlockChar);
        const std::string& name = n < names.size() ? names[n] : names.front();
        title->setText("UNLOCK " + upper(name) + "?");
        offer->setText("Train and fight as " + name + " for");
        // Stays 0 when there is no level manager, no upgrade system on its object, or no price at
        // this index.
        int coins = 0;
        if (LevelManager::Instance) {
            if (const auto* upgrades =
                    LevelManager::Instance->object().getComponent<UpgradeSystem>();
                upgrades && n < upgrades->playerUnlockCoin.size()) {
                coins = upgrades->playerUnlockCoin[n];
            }
        }
        price->setText(amountText(coins, 4));
    }
};

} // namespace

UnlockQuestion buildUnlockQuestion(Scene& scene, SceneObject& parent,
                                   Ref<ChangeCharUiYesBtn> chooser,
                                   std::vector<std::string> names) {
    SceneObject& canvas = makeCanvas(scene, "CharacterYesNo", 8, false);
    canvas.setParent(&parent);
    // A doubled YES buys once and must not punch in training as well.
    canvas.addComponent<PressHoldOnClose>();
    // Takes every touch while it is open.
    coverBelow(makeImage(scene, "CharacterYesNoShade", canvas, UiRect::fill(), Color{0, 0, 0, 0.6f})
                   .object());
    SceneObject& dialog = makeRoundPanel(scene, "CharacterYesNoPanel", canvas,
                                         UiRect::at({0.5f, 0.5f}, {0, 0}, dialogSize),
                                         Color{ink.r, ink.g, ink.b, 0.97f})
                              .object();
    // The title, offer and price start empty; onActivated writes them.
    Text& title = makeText(scene, "CharacterYesNoTitle", dialog,
                           UiRect::at({0.5f, 1}, {0, -95}, {760, 100}), "", 70, gold);
    Text& offer = makeText(scene, "CharacterYesNoOffer", dialog,
                           UiRect::at({0.5f, 1}, {0, -190}, {760, 60}), "", 38, softWhite);
    Image& badge =
        makeRoundPanel(scene, "CharacterYesNoPriceBadge", dialog,
                       UiRect::at({0.5f, 1}, {0, -290}, {360, 100}), Color{0.02f, 0.02f, 0.04f, 1});
    badge.setRaycastTarget(false);
    makePicture(scene, "CharacterYesNoCoin", badge.object(),
                UiRect::at({0, 0.5f}, {60, 0}, {70, 70}), coinSprite());
    Text& price = makeText(scene, "CharacterYesNoPrice", badge.object(),
                           UiRect::at({0.5f, 0.5f}, {40, 0}, {240, 90}), "", 64, gold);

    Ref<SceneObject> screen(canvas);
    // Holds a Ref by value because the buttons keep this action after the function has returned.
    auto close = [screen] { screen->setActive(false); };
    Button& yes =
        makeRoundButton(scene, "CharacterYes", dialog,
                        UiRect::at({0.5f, 0}, {-185, 115}, {320, 150}), "YES", green, close);
    makeRoundButton(scene, "CharacterNo", dialog, UiRect::at({0.5f, 0}, {185, 115}, {320, 150}),
                    "NO", red, close);

    UnlockQuestionText& text = canvas.addComponent<UnlockQuestionText>();
    // onActivated uses these five fields without checking them, so all must be set before the
    // canvas is first activated.
    text.chooser = std::move(chooser);
    text.names = std::move(names);
    text.title = title;
    text.offer = offer;
    text.price = price;
    return {canvas, yes};
}

} // namespace brawn::content
