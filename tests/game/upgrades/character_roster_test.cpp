/*
 * Checks that a change of character reaches everything that works on the fighter's body: models,
 * materials, muscle size, camera, upgrades, result screens and stored progress. Most tests open
 * the whole game through the upgrades fixture, press its buttons and compare the fighter, the
 * camera and the upgrades with the roster's entries for that character. Lists are matched by
 * index, with 0 for the boy, 1 for Blue and 2 for Orange. Preferences are written before the game
 * opens or relaunches, since the roster reads them as it starts. The last test builds a bare scene
 * by hand to try the roster without the rest of the game.
 */
#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "game/fight/animation_states_holder.h"
#include "game/screens/game_over_canvas.h"
#include "game/screens/success_canvas.h"
#include "game/training/punch_target.h"
#include "game/upgrades/change_char_ui_yes_btn.h"
#include "platform/animation/animator.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_effect.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"

#include "support/engine_harness.h"
#include "upgrades_fixture.h"

namespace brawn {
namespace {

using test::UpgradesFixture;
using Names = std::vector<std::string>;

class CharacterRosterTest : public UpgradesFixture {
protected:
    ChangeCharUiYesBtn& panel() { return *game.scene().findFirst<ChangeCharUiYesBtn>(); }
    // Returns names rather than a count, so that a failed comparison tells which models were left
    // on or off.
    Names shownModels() {
        Names names;
        for (const Ref<SceneObject>& model : roster().players) {
            if (model->activeSelf()) {
                names.push_back(model->name());
            }
        }
        return names;
    }
    bool frameOn(int character) {
        const Vec3 button = object("Character" + std::to_string(character)).transform().position();
        // The frame is moved onto the chosen button, so its place tells the choice; the small
        // distance allows for float rounding.
        return glm::distance(panel().selectedFrame->position(), button) < 0.01f;
    }
    // Every one of the bodies shows that muscle size.
    static bool allWeigh(const std::vector<Ref<SkinnedMeshRenderer>>& bodies, float weight) {
        // all_of is true for an empty list, so an empty one is refused first; otherwise a roster
        // without bodies would pass at whatever weight is asked.
        return !bodies.empty() && std::all_of(bodies.begin(), bodies.end(), [&](const auto& b) {
            return b->blendShapeWeight(0) == weight;
        });
    }
    // Whether the fighter, the camera and the upgrades all work on character n's parts.
    void expectEverythingFollows(int n) {
        SCOPED_TRACE("character " + std::to_string(n));
        const auto i = static_cast<std::size_t>(n);
        const ChangePlayerData& r = roster();
        // Both tables follow the order of the roster's players, so one index picks the tinted
        // bodies and the growing bodies of the same character.
        const std::vector<Ref<SkinnedMeshRenderer>>* bodies[] = {&r.boyforMat, &r.BlueforMat,
                                                                 &r.OrangeforMat};
        const std::vector<Ref<SkinnedMeshRenderer>>* grow[] = {
            &r.blendShapesBoy, &r.blendShapesBlue, &r.blendShapesOrange};
        EXPECT_EQ(shownModels(), Names{r.players[i]->name()});
        EXPECT_EQ(fighter().isPlayerBoy, n == 0);
        // The fighter keeps a list of animators, and the shown character's must be its last entry.
        EXPECT_EQ(fighter().playerAnim.back(), r.playerAnim[i]);
        EXPECT_EQ(fighter().boyforMat, *bodies[i]);
        EXPECT_EQ(fighter().colorTiered, r.colorTiered[i]);
        EXPECT_EQ(fighter().sweatingPart, r.sweatingPart[i]);
        EXPECT_EQ(fighter().BarBg, r.BarBg[i]);
        EXPECT_EQ(camera().player, Ref<Transform>(r.players[i]->transform()));
        EXPECT_EQ(camera().playerTrainAnim, r.playerAnim[i]);
        EXPECT_EQ(upgrades().blendShapes, *grow[i]);
        // Two empty lists compare equal, so without this line the check above could pass with
        // nothing for the upgrades to grow.
        EXPECT_FALSE(grow[i]->empty());
    }
};

TEST_F(CharacterRosterTest, AFreshGameStartsWithTheUnlockedBoyAndFlatMuscles) {
    open();
    EXPECT_EQ(stored(keys::unlockedPlayerOf(0)), 1);
    EXPECT_EQ(stored(keys::unlockedPlayerOf(1)), -1);
    EXPECT_EQ(roster().currentPlayer, 0);
    EXPECT_EQ(roster().blendShapeValue, 0);
    EXPECT_TRUE(allWeigh(roster().blendShapesBoy, 0));
    expectEverythingFollows(0);
    EXPECT_TRUE(frameOn(0));
    EXPECT_FALSE(shown("Character0Price"));
    EXPECT_EQ(label("Character1Price").text(), "1000");
    EXPECT_EQ(label("Character2Price").text(), "2500");
    // 100 coins buy neither.
    EXPECT_TRUE(button("Character0").interactable());
    for (const std::string name : {"Character1", "Character2"}) {
        EXPECT_FALSE(button(name).interactable()) << name;
        EXPECT_FLOAT_EQ(label(name + "Price").color().a, 0.7f);
    }
}

TEST_F(CharacterRosterTest, ChoosingTheCurrentCharacterOnlyMovesTheFrame) {
    // Enough for either price, 1000 or 2500, so the button of a locked character takes the press
    // and the question opens.
    setCoins(5000);
    open();
    game.click("Character2");
    EXPECT_TRUE(frameOn(2));
    EXPECT_TRUE(shown("CharacterYesNo"));
    game.click("CharacterNo");
    EXPECT_FALSE(shown("CharacterYesNo"));
    // A declined purchase leaves the frame where it was chosen.
    EXPECT_TRUE(frameOn(2));
    game.click("Character0");
    EXPECT_TRUE(frameOn(0));
    EXPECT_FALSE(shown("CharacterYesNo"));
    // Choosing the character already in use writes nothing: the key still reads -1, as it does in
    // a game where no character was chosen.
    EXPECT_EQ(stored(keys::CurrentPlayer), -1);
    EXPECT_EQ(coins(), 5000);
    expectEverythingFollows(0);
}

TEST_F(CharacterRosterTest, ABoughtCharacterCostsItsPriceOnceAndIsThenChosenFreely) {
    // Covers the 1000 of character 1 but not the 2500 of character 2, so one button is open and
    // the other is not.
    setCoins(1200);
    open();
    EXPECT_TRUE(button("Character1").interactable());
    EXPECT_FALSE(button("Character2").interactable());

    game.click("Character1");
    EXPECT_TRUE(shown("CharacterYesNo"));
    // The first press just asks: coins and the unlocked mark change with the Yes button.
    EXPECT_EQ(coins(), 1200);
    EXPECT_EQ(stored(keys::unlockedPlayerOf(1)), -1);
    game.click("CharacterYes");
    EXPECT_FALSE(shown("CharacterYesNo"));
    // 1200 less the price of 1000.
    EXPECT_EQ(coins(), 200);
    EXPECT_EQ(stored(keys::unlockedPlayerOf(1)), 1);
    EXPECT_EQ(stored(keys::CurrentPlayer), 1);
    EXPECT_TRUE(roster().blastpart->isPlaying());
    expectEverythingFollows(1);

    // Bought, its button drops the price and takes a press whatever the coins.
    game.frames(1);
    EXPECT_FALSE(shown("Character1Price"));
    EXPECT_TRUE(button("Character1").interactable());

    // The 200 coins left are below the price, so a second charge could not go through unnoticed.
    // Going back to 0 at the end also checks that the boy's parts are taken up again after a
    // switch away.
    for (const int n : {0, 1, 0}) {
        game.click("Character" + std::to_string(n));
        EXPECT_FALSE(shown("CharacterYesNo"));
        EXPECT_EQ(coins(), 200);
        EXPECT_EQ(stored(keys::CurrentPlayer), n);
        expectEverythingFollows(n);
    }
}

TEST_F(CharacterRosterTest, TooFewCoinsBuyNoCharacter) {
    // One coin short of the price. The purchase is called directly because the button would not
    // take a press with so few coins, and the method has to refuse by itself.
    setCoins(999);
    open();
    roster().UnlockNewCharacter(1);
    EXPECT_EQ(coins(), 999);
    EXPECT_EQ(stored(keys::unlockedPlayerOf(1)), -1);
    EXPECT_EQ(stored(keys::CurrentPlayer), -1);
    expectEverythingFollows(0);
}

TEST_F(CharacterRosterTest, EachCharacterKeepsItsOwnMuscleSize) {
    for (int n = 0; n < 3; ++n) {
        game.prefs().setInt(keys::unlockedPlayerOf(n), 1);
        // Gives the sizes 20, 50 and 80, all different, so a size taken from the wrong character
        // shows up.
        game.prefs().setInt(keys::blendShapeOf(n), 20 + 30 * n);
    }
    open();
    EXPECT_TRUE(allWeigh(roster().blendShapesBoy, 20));
    game.click("Character2");
    EXPECT_EQ(roster().blendShapeValue, 80);
    EXPECT_TRUE(allWeigh(roster().blendShapesOrange, 80));
    game.click("Character1");
    EXPECT_TRUE(allWeigh(roster().blendShapesBlue, 50));

    // The last press chose character 1, so the new launch must come up with Blue and his 50 from
    // the store alone.
    relaunch();
    EXPECT_EQ(roster().currentPlayer, 1);
    expectEverythingFollows(1);
    EXPECT_TRUE(allWeigh(roster().blendShapesBlue, 50));
    EXPECT_TRUE(frameOn(1));
    EXPECT_EQ(upgrades().blendShapeValue, 50);
}

TEST_F(CharacterRosterTest, TheOtherCharactersPunchTheTargetsAsTheBoyDoes) {
    for (const int n : {1, 2}) {
        SCOPED_TRACE(n);
        game.prefs().setInt(keys::unlockedPlayerOf(n), 1);
        game.prefs().setInt(keys::CurrentPlayer, n);
        // Sets the coins back for each character, as the punches of the pass before have added to
        // them.
        setCoins(100);
        relaunch();
        // Read after the relaunch, because each training start hands out a higher reward than the
        // last; a fixed number would fit one pass of the loop and not the other.
        const int reward = PunchTarget::of(shownTarget())->moneyReward;
        // The guard stays clear of the target.
        game.run(1);
        EXPECT_EQ(coins(), 100);
        for (int tap = 0; tap < 5; ++tap) {
            game.click("TapButton");
            // Spaces the taps so that each punch can land before the next tap; a tap that comes
            // too early is not taken and would leave the sum short.
            game.run(0.15);
        }
        EXPECT_EQ(coins(), 100 + 5 * reward);
        // By the end of the last wait the animator's "player" value is back at 0, so the punch has
        // not left the character in its pose.
        EXPECT_EQ(roster().playerAnim[static_cast<std::size_t>(n)]->getInteger("player"), 0);
    }
}

TEST_F(CharacterRosterTest, ACharacterOutsideTheRosterIsRefusedBeforeAnythingChanges) {
    open();
    // The valid indexes are 0 to 2, and the calls try one past each end. The checks that follow
    // look at the store, the frame and the fighter, so an index must be refused before the first
    // write and not halfway through a switch.
    EXPECT_THROW(roster().ChangeCharacter(3), std::out_of_range);
    EXPECT_THROW(roster().UnlockNewCharacter(-1), std::out_of_range);
    EXPECT_THROW(panel().SetUnlockChar(3), std::out_of_range);
    EXPECT_EQ(stored(keys::CurrentPlayer), -1);
    EXPECT_EQ(stored(keys::unlockedPlayerOf(3)), -1);
    EXPECT_TRUE(frameOn(0));
    expectEverythingFollows(0);
}

// The places in which the fighter can be seen, used as the second parameter of the tests below.
enum class Area { Training, Fight, TattooChair, TattooArea };

std::string areaName(Area area) {
    switch (area) {
    case Area::Training:
        return "Training";
    case Area::Fight:
        return "Fight";
    case Area::TattooChair:
        return "TattooChair";
    case Area::TattooArea:
        return "TattooArea";
    }
    // Reached only by a value that is none of the enumerators; the cases above have all returned.
    return {};
}

// Indexed by character. The same words are the expected model names and the start of the generated
// test names, so they must stay letters and digits without spaces.
const std::array<std::string, 3> characterNames{"Boy", "Blue", "Orange"};
// The torso meshes of the boy, Blue and Orange, the bodies a player sees.
const std::array<std::string, 3> torsoMeshes{"FighterTorso", "BlueTorso", "OrangeTorso"};

// Every character, bought and made current, in every area that shows the fighter: only that
// character is on screen, with its own muscle size, and the fighter, the camera and the
// upgrades work on its parts.
class CharacterInEveryAreaTest : public UpgradesFixture,
                                 public ::testing::WithParamInterface<std::tuple<int, Area>> {
protected:
    // The roster bodies on screen.
    std::vector<SkinnedMeshRenderer*> shownTorsos() {
        // Goes by mesh name because a scene can hold other skinned bodies, which must not count as
        // roster characters.
        std::vector<SkinnedMeshRenderer*> torsos;
        for (SkinnedMeshRenderer* r : game.scene().findAll<SkinnedMeshRenderer>()) {
            if (std::find(torsoMeshes.begin(), torsoMeshes.end(), r->mesh()->name()) !=
                torsoMeshes.end()) {
                torsos.push_back(r);
            }
        }
        return torsos;
    }
    Vec3 cameraAt() { return game.scene().findWithTag("MainCamera")->transform().position(); }
    ChangePlayerData& openedRoster() {
        // Starts from the level that is open now, so the answer follows a change of level; a
        // reference taken before the change should not be used after it.
        return *LevelManager::Instance->ThisLevel->getComponentInChildren<ChangePlayerData>();
    }
};

TEST_P(CharacterInEveryAreaTest, ShowsTheCurrentCharacterWithItsOwnMuscles) {
    const auto [n, area] = GetParam();
    const auto i = static_cast<std::size_t>(n);
    // Gives 30, 50 or 70, none of which equals the 95 stored for the next character.
    const int muscles = 30 + 20 * n;
    game.prefs().setInt(keys::unlockedPlayerOf(n), 1);
    game.prefs().setInt(keys::CurrentPlayer, n);
    game.prefs().setInt(keys::blendShapeOf(n), muscles);
    // Another character's size must not show on this one.
    game.prefs().setInt(keys::blendShapeOf((n + 1) % 3), 95);
    open();
    // Taken before the area is changed, so the training case has a position to compare with.
    const Vec3 sceneCamera = cameraAt();
    switch (area) {
    case Area::Training:
        break;
    case Area::Fight:
        game.click("Fight");
        game.frames(3);
        break;
    case Area::TattooChair:
        game.click("Tattoo");
        // The tattoo button leads to the chair after a while and not at once, so the test waits
        // for the drawing screen to exist instead of counting frames.
        ASSERT_TRUE(game.runUntil([&] { return game.scene().find("DrawCanvas"); }, 10));
        break;
    case Area::TattooArea:
        // Both flags are set before RestartGame(), which then opens the tattoo area in place of
        // training.
        LevelManager::moveToTraining = false;
        LevelManager::moveToTattoo = true;
        UiManager::Instance->RestartGame();
        game.frames(3);
        break;
    }

    const std::vector<SkinnedMeshRenderer*> torsos = shownTorsos();
    // Fatal, because the next line reads the first entry. More than one torso means that another
    // character was left on screen.
    ASSERT_EQ(torsos.size(), 1u);
    SkinnedMeshRenderer& torso = *torsos[0];
    EXPECT_EQ(torso.mesh()->name(), torsoMeshes[i]);
    EXPECT_FLOAT_EQ(torso.blendShapeWeight(0), static_cast<float>(muscles));
    EXPECT_EQ(game.loadedCharacters().back(), characterNames[i]);

    ChangePlayerData& roster = openedRoster();
    EXPECT_EQ(roster.shownModel().name(), characterNames[i]);
    EXPECT_TRUE(torso.transform().isChildOf(roster.shownModel().transform()));
    // In the tattoo area the check goes through the camera's player; in the other three it goes
    // through the fighter's own animator, bodies and tired colour.
    if (area == Area::TattooArea) {
        EXPECT_EQ(camera().player, Ref<Transform>(roster.shownModel().transform()));
    } else {
        EXPECT_EQ(fighter().playerAnim.back().get(), roster.shownModel().getComponent<Animator>());
        EXPECT_NE(std::find(fighter().boyforMat.begin(), fighter().boyforMat.end(),
                            Ref<SkinnedMeshRenderer>(torso)),
                  fighter().boyforMat.end());
        EXPECT_EQ(fighter().colorTiered, roster.colorTiered[i]);
    }
    EXPECT_EQ(upgrades().blendShapes, std::vector<Ref<SkinnedMeshRenderer>>{torso});
    // Training must leave the camera where the scene put it, while the fight and the tattoo area
    // move it to the character's own place. The chair has no check of the camera here.
    if (area == Area::Training) {
        EXPECT_EQ(cameraAt(), sceneCamera);
    } else if (area != Area::TattooChair) {
        EXPECT_EQ(cameraAt(), roster.cameraPos[i]);
    }
    if (area == Area::TattooChair) {
        const Vec3 chair = game.scene().findAny("TattooChair")->transform().position();
        // Multiplying by (1, 0, 1) drops the torso's height, so that (2, 1.1, 3) becomes (2, 0,
        // 3). The chair keeps its own height, so it has to stand close to zero for the distance to
        // stay under 0.5.
        EXPECT_LT(glm::distance(torso.transform().position() * Vec3(1, 0, 1), chair), 0.5f);
        EXPECT_EQ(roster.shownModel().getComponent<Animator>()->getInteger("player"), 100);
    }
}

// Three characters in four areas make twelve tests, with names such as BlueInTattooChair.
INSTANTIATE_TEST_SUITE_P(
    RosterByArea, CharacterInEveryAreaTest,
    ::testing::Combine(::testing::Values(0, 1, 2),
                       ::testing::Values(Area::Training, Area::Fight, Area::TattooChair,
                                         Area::TattooArea)),
    [](const auto& info) {
        return characterNames[static_cast<std::size_t>(std::get<0>(info.param))] + "In" +
               areaName(std::get<1>(info.param));
    });

// The result screens show the player's own character, at its own muscle size, in the pose of
// the result; the stage it is filmed on leaves the scene with the screen.
class ResultFighterTest : public UpgradesFixture,
                          public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(ResultFighterTest, ShowsTheCurrentCharacterInThePoseOfTheResult) {
    const auto [n, won] = GetParam();
    const auto i = static_cast<std::size_t>(n);
    game.prefs().setInt(keys::unlockedPlayerOf(n), 1);
    game.prefs().setInt(keys::CurrentPlayer, n);
    // Stores 25, 55 or 85, and the same sum is the expected weight further down.
    game.prefs().setInt(keys::blendShapeOf(n), 25 + 30 * n);
    open();
    game.click("Fight");
    game.frames(2); // the fight level has opened
    // The result is given once play has begun, since a fight that has just opened is not yet being
    // played.
    ASSERT_TRUE(game.runUntil([] { return UiManager::IsPlaying(); }, 5.0));
    SceneObject& stage = object("ResultStage");
    // The stage must be off during the fight; otherwise the wait for it below would end at once
    // and prove nothing.
    EXPECT_FALSE(stage.activeInHierarchy());
    UiManager::Instance->StateOfGame(won ? GameState::Win : GameState::Loss);
    ASSERT_TRUE(game.runUntil([&] { return stage.activeInHierarchy(); }, 5.0));
    game.frames(2);

    std::vector<std::string> shown;
    for (SkinnedMeshRenderer* torso : stage.getComponentsInChildren<SkinnedMeshRenderer>()) {
        if (torso->mesh()->name() == torsoMeshes[i]) {
            EXPECT_FLOAT_EQ(torso->blendShapeWeight(0), static_cast<float>(25 + 30 * n));
        }
        if (std::find(torsoMeshes.begin(), torsoMeshes.end(), torso->mesh()->name()) !=
            torsoMeshes.end()) {
            shown.push_back(torso->mesh()->name());
        }
    }
    // Exact equality covers two faults: the right torso missing, and another character's torso
    // standing beside it.
    EXPECT_EQ(shown, std::vector<std::string>{torsoMeshes[i]});
    const auto& screens = UiManager::Instance->allCanvas;
    const AnimationStatesHolder& holder =
        won ? *screens.success->animPlayerWin : *screens.gameOver->animPlayerWin;
    EXPECT_TRUE(holder.MainAnimator->object().transform().isChildOf(stage.transform()));
    EXPECT_EQ(holder.MainAnimator->object().name(), characterNames[i]);
    EXPECT_EQ(holder.MainAnimator->currentStateName(0), won ? "Happy" : "Sad");

    (won ? screens.success->object() : screens.gameOver->object()).setActive(false);
    // No frame runs in between: the stage has to go off in the same call that closes the screen.
    EXPECT_FALSE(stage.activeInHierarchy());
}

// Three characters with two results make six tests, named like BoyWins and OrangeLoses.
INSTANTIATE_TEST_SUITE_P(
    ByCharacter, ResultFighterTest,
    ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Bool()), [](const auto& info) {
        return characterNames[static_cast<std::size_t>(std::get<0>(info.param))] +
               (std::get<1>(info.param) ? "Wins" : "Loses");
    });

// A switch within the scene: the tired tint, the sweat and the pose leave the hidden character
// and go on the shown one at once, and the tint stays on the skin.
TEST_F(CharacterRosterTest, TheTiredLookFollowsASwitchAndStaysOnTheSkin) {
    for (int n = 0; n < 3; ++n) {
        game.prefs().setInt(keys::unlockedPlayerOf(n), 1);
    }
    open();
    game.run(0.3); // the fighter has collected its materials
    // Nine taps a few frames apart wear the fighter down to 30 stamina or less, which the
    // assertion below makes sure of before the tired look is examined.
    for (int tap = 0; tap < 9; ++tap) {
        game.click("TapButton");
        game.frames(3);
    }
    game.run(0.15);
    ASSERT_LE(fighter().staminaAmount, 30);
    const SkinnedMeshRenderer& boyTorso = *roster().blendShapesBoy.at(0);
    // A copy and not a reference, because the switch turns the boy's material white again.
    const Color tint = boyTorso.sharedMaterial()->color();
    // Without a visible tint the rest would prove little: if the boy were still white, Blue would
    // match him with nothing carried over.
    ASSERT_LT(tint.g, 0.8f) << "the boy looks tired";
    ASSERT_TRUE(roster().sweatingPart[0]->isPlaying());
    ASSERT_EQ(roster().playerAnim[0]->getInteger("player"), 11);

    game.click("Character1");
    // The same frame: nothing has run since the switch.
    const SkinnedMeshRenderer& blueTorso = *roster().blendShapesBlue.at(0);
    EXPECT_EQ(blueTorso.sharedMaterial()->color(), tint);
    EXPECT_EQ(boyTorso.sharedMaterial()->color(), Color::white());
    // The fighter must hold one material, the one Blue's torso draws with. Were the boy's still in
    // the list, the tint would go on changing a hidden body.
    ASSERT_EQ(fighter().boyMaterial.size(), 1u);
    EXPECT_EQ(fighter().boyMaterial[0], blueTorso.sharedMaterial());
    EXPECT_TRUE(roster().sweatingPart[1]->isPlaying());
    EXPECT_FALSE(roster().sweatingPart[0]->isPlaying());
    EXPECT_EQ(roster().playerAnim[1]->getInteger("player"), 11);

    // The tint goes on toward Blue's own tired colour, on his skin and nowhere else.
    game.frames(30);
    const Color blueTired = roster().colorTiered[1];
    const Color now = blueTorso.sharedMaterial()->color();
    // The colour moves toward its goal over many frames, so it is compared within 0.02 and not
    // exactly.
    EXPECT_NEAR(now.r, blueTired.r, 0.02f);
    EXPECT_NEAR(now.g, blueTired.g, 0.02f);
    EXPECT_NEAR(now.b, blueTired.b, 0.02f);
    SceneObject& blue = roster().shownModel();
    const auto colourOf = [&](const std::string& part) {
        for (Renderer* r : blue.getComponentsInChildren<Renderer>()) {
            if (r->object().name() == part) {
                return r->sharedMaterial()->color();
            }
        }
        // A part that is missing or renamed fails here by name; the default colour is returned
        // just so that the lambda has a value to give.
        ADD_FAILURE() << "Blue has no " << part;
        return Color{};
    };
    // Exact equality is right here, as no frame has run since the torso's colour was read and the
    // skin parts must carry that same colour.
    EXPECT_EQ(colourOf("Skull"), now);
    EXPECT_EQ(colourOf("UpperArmL"), now);
    // Face, clothing and gloves must stay white, which shows that the tint goes to the skin and
    // not to every renderer of the model.
    for (const char* kit : {"Face", "Trunks", "GloveR", "ShoeL"}) {
        EXPECT_EQ(colourOf(kit), Color::white()) << kit;
    }
}

// A roster on its own: a fighter with three models and a main camera, and no mode camera.
class ChangePlayerDataTest : public ::testing::TestWithParam<bool> {
protected:
    void load(bool training) {
        // Stored before the scene is loaded, as the roster looks up its current character when it
        // starts.
        harness.engine().prefs().setInt(keys::CurrentPlayer, 2);
        harness.load([this, training](Scene& scene) {
            scene.createObject("Game").addComponent<UiManager>();
            SceneObject& camera = scene.createObject("Main Camera");
            camera.setTag("MainCamera");
            camera.transform().setPosition(sceneCamera);
            SceneObject& body = scene.createObject("Fighter");
            fighter = &body.addComponent<PlayerScript>();
            fighter->isTranning = training;
            roster = &scene.createObject("Roster").addComponent<ChangePlayerData>();
            // The roster's lists run in parallel, so each gets an entry for every model; parts
            // this scene does not have are empty references that hold the place.
            for (int n = 0; n < 3; ++n) {
                roster->players.emplace_back(
                    scene.createObject("Model" + std::to_string(n), &body));
                roster->BarBg.emplace_back();
                roster->staminaBar.emplace_back();
                roster->followStaminaBar.emplace_back();
                // The green part is 0, 0.1 or 0.2, so a colour taken from the wrong index does not
                // compare equal.
                roster->colorTiered.push_back(Color{1, 0.1f * static_cast<float>(n), 0, 1});
                roster->sweatingPart.emplace_back();
                roster->playerAnim.emplace_back();
                roster->headCollider.emplace_back();
                roster->cameraPos.push_back(Vec3(static_cast<float>(n), 2, -6));
            }
        });
        harness.frame();
    }

    // Differs from every cameraPos entry, which are (0, 2, -6), (1, 2, -6) and (2, 2, -6), so a
    // moved camera can be told from one left alone.
    static constexpr Vec3 sceneCamera{0, 3, -8};
    test::EngineHarness harness;
    // Set inside load() and owned by the scene, so neither pointer may be used before load() has
    // run.
    PlayerScript* fighter = nullptr;
    ChangePlayerData* roster = nullptr;
};

TEST_P(ChangePlayerDataTest, SetsUpTheCharacterAndPlacesTheCameraOnlyForAFight) {
    const bool training = GetParam();
    load(training);
    EXPECT_FALSE(roster->cameraSystem);
    EXPECT_EQ(roster->playerScript.get(), fighter);
    EXPECT_FALSE(roster->players[0]->activeSelf());
    EXPECT_FALSE(roster->players[1]->activeSelf());
    EXPECT_TRUE(roster->players[2]->activeSelf());
    EXPECT_FALSE(fighter->isPlayerBoy);
    EXPECT_EQ(fighter->colorTiered, roster->colorTiered[2]);
    // load() stores no unlocked mark, so the 1 comes from the roster, which marks its current
    // character as unlocked when it starts.
    EXPECT_EQ(harness.engine().prefs().getInt(keys::unlockedPlayerOf(2), 0), 1);
    const Vec3 camera = harness.scene().findWithTag("MainCamera")->transform().position();
    // For character 2 a fight puts the camera at (2, 2, -6), while training keeps the scene's (0,
    // 3, -8).
    EXPECT_EQ(camera, training ? sceneCamera : roster->cameraPos[2]);
}

INSTANTIATE_TEST_SUITE_P(InTrainingOrAFight, ChangePlayerDataTest, ::testing::Bool());

} // namespace
} // namespace brawn
