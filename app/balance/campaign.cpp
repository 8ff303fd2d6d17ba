/*
 * Plays a run of levels with one bot in one launched game, records what each level took, and turns
 * runs and their results into lines of text and back. The same launch serves the whole run, so
 * purchases add up from level to level. Each attempt keeps one order: wait for the training area,
 * train, fight, leave the result screen; each step expects the screen that the one before left.
 * The player keeps its own tally of upgrades bought, which decides the next price and the button
 * to press.
 */
#include "app/balance/campaign.h"

#include <sstream>
#include <stdexcept>

#include "app/balance/bot_player.h"
#include "app/balance/launch.h"
#include "game/fight/player_script.h"
#include "game/flow/level_manager.h"
#include "game/flow/ui_manager.h"
#include "platform/engine/engine.h"

namespace brawn::app {

namespace {
// Seconds on the bot's clock that a screen or button may take to appear.
constexpr double patience = 15;
// A person reads a result screen before pressing on.
constexpr double readingTime = 1.0;
// While an affordable upgrade cannot be bought (a muscle-up shot hides the buttons), the bot
// taps on this long before it looks again.
constexpr double lookAgain = 1.0;

bool inArea(const char* prefix) {
    // The null tests must come before the name is read. rfind from position 0 can match only at
    // the front, so "LEVEL_" accepts "LEVEL_3".
    return UiManager::IsPlaying() && LevelManager::Instance && LevelManager::Instance->ThisLevel &&
           LevelManager::Instance->ThisLevel->name().rfind(prefix, 0) == 0;
}

// The price follows the lower of the two counts: with 2 stamina and 1 power the next upgrade costs
// 100 * (1 + 1) = 200.
int nextPrice(const Loadout& owned) {
    return 100 * (1 + std::min(owned.stamina, owned.power));
}

class CampaignPlayer {
public:
    CampaignPlayer(const Campaign& run, const TrialSettings& settings)
        : run_(run), settings_(settings), game_(run.seed, [](PreferenceStore&) {}),
          bot_(game_.engine(), run.style, 1.0 / run.fps, run.seed, settings.jitter) {}

    std::vector<CampaignLevel> play() {
        std::vector<CampaignLevel> levels;
        for (int level = 1; level <= run_.lastLevel; ++level) {
            CampaignLevel record;
            record.level = level;
            // owned_ is not reset between tries, so a retry starts with the upgrades bought before
            // the lost fight.
            for (int attempt = 1; attempt <= run_.tries && record.wonAtTry == 0; ++attempt) {
                await("Training", "training");
                const int earned = train();
                if (attempt == 1) {
                    record.loadout = owned_;
                    record.trainingCoins = earned;
                }
                const FightOutcome outcome = fight();
                if (attempt == 1) {
                    record.firstFight = outcome;
                }
                const bool won = outcome.result == FightOutcome::Result::Won;
                leaveResult(won);
                if (won) {
                    record.wonAtTry = attempt;
                }
            }
            // A level that was never won is recorded as well, with wonAtTry at 0, before the run
            // ends.
            levels.push_back(record);
            if (record.wonAtTry == 0) {
                break;
            }
        }
        return levels;
    }

private:
    void await(const char* area, const char* what) {
        const bool there = bot_.waitUntil([&] { return inArea(area); }, patience);
        // Asked before the timeout test, so that the game's own error wins over the vaguer "never
        // opened".
        game_.throwOnError();
        if (!there) {
            throw std::runtime_error(std::string("the ") + what + " never opened");
        }
    }

    // Buys the cheaper upgrade if the coins suffice and its button can be pressed.
    bool buyOne() {
        const bool stamina = owned_.stamina <= owned_.power;
        const int coins = UiManager::TotalCoins();
        // The order matters: the price is tested before the button is pressed, and the total is
        // read again only after the press. A press that took no coins must not count, or owned_
        // and with it the next price would drift from the game.
        if (coins < nextPrice(owned_) ||
            !bot_.clickIfUsable(stamina ? "StaminaUpgrade" : "PowerUpgrade") ||
            UiManager::TotalCoins() >= coins) {
            return false;
        }
        spent_ += coins - UiManager::TotalCoins();
        ++(stamina ? owned_.stamina : owned_.power);
        return true;
    }

    // Trains for the run's time, buying as the coins come; returns the coins it punched.
    int train() {
        spent_ = 0;
        const int start = UiManager::TotalCoins();
        const double end = bot_.now() + run_.trainingSeconds;
        while (bot_.now() < end - frameSlack) {
            // Coins may cover several upgrades at once, so it buys until one is refused.
            while (buyOne()) {
            }
            PlayerScript& fighter = *UiManager::Instance->allPlayers.at(0);
            const bool affordable =
                bot_.tapUntil([&] { return UiManager::TotalCoins() >= nextPrice(owned_); },
                              *fighter.staminaBar, end - bot_.now());
            // If the coins suffice but the purchase fails, tapUntil above would return at once on
            // the next pass, and the loop could spin without playing a frame. Tapping for a while
            // with a condition that never holds moves time on.
            if (affordable && !buyOne()) {
                bot_.tapUntil([] { return false; }, *fighter.staminaBar,
                              std::min(lookAgain, end - bot_.now()));
            }
        }
        // The last taps may have paid for one more upgrade.
        while (buyOne()) {
        }
        // Spent coins are added back: from 50 at the start to 120 at the end with 300 spent,
        // training paid 120 - 50 + 300 = 370.
        return UiManager::TotalCoins() - start + spent_;
    }

    FightOutcome fight() {
        // A muscle-up shot after the last purchase hides the training screen for a while.
        if (!bot_.clickWhenUsable("Fight", patience)) {
            throw std::runtime_error("the fight button never came back");
        }
        await("LEVEL_", "fight");
        const FightOutcome outcome = fightToTheDecision(bot_, settings_);
        game_.throwOnError();
        return outcome;
    }

    // Takes the result screen's way back to training (an undecided fight is left by a reload
    // into training, as a player who gives up would go home).
    void leaveResult(bool won) {
        const bool shown = bot_.waitUntil(
            [] {
                const GameState s = UiManager::Instance->StateOfGame();
                return s == GameState::Win || s == GameState::Loss;
            },
            patience);
        if (!shown) {
            LevelManager::moveToTraining = true;
            UiManager::Instance->RestartGame();
            return;
        }
        // Reached only with a result on screen; a fight without one has already gone back by the
        // restart above.
        bot_.wait(readingTime);
        if (!bot_.clickWhenUsable(won ? "Continue" : "Home", patience)) {
            throw std::runtime_error("the result screen has no way back");
        }
    }

    const Campaign& run_;
    const TrialSettings& settings_;
    // Must stay declared before bot_: members are built in this order, and the bot is given this
    // game's engine.
    Launch game_;
    BotPlayer bot_;
    Loadout owned_;
    int spent_ = 0;
};
} // namespace

std::vector<CampaignLevel> playCampaign(const Campaign& run, const TrialSettings& settings) {
    return CampaignPlayer(run, settings).play();
}

std::string toLine(const Campaign& run) {
    std::ostringstream line;
    // Must match the reading order in campaignFromLine. "campaign b8 3 60 30 180 3" is style b8,
    // seed 3, 60 frames a second, levels up to 30, 180 seconds of training and 3 tries.
    line << "campaign " << run.style.code() << ' ' << run.seed << ' ' << run.fps << ' '
         << run.lastLevel << ' ' << run.trainingSeconds << ' ' << run.tries;
    return line.str();
}

Campaign campaignFromLine(const std::string& text) {
    std::istringstream line(text);
    std::string word;
    std::string style;
    Campaign run;
    line >> word >> style >> run.seed >> run.fps >> run.lastLevel >> run.trainingSeconds >>
        run.tries;
    const auto parsed = TapStyle::fromCode(style);
    // One failed read makes the later ones fail too, so a single test after the chain covers each
    // field.
    if (!line || word != "campaign" || !parsed) {
        throw std::invalid_argument("not a campaign: " + text);
    }
    run.style = *parsed;
    return run;
}

std::string toLine(const std::vector<CampaignLevel>& levels) {
    std::ostringstream line;
    for (const CampaignLevel& l : levels) {
        // Seven words a level, as an outcome takes two of them: "1 0 0 400 won 12.5000 1" is level
        // 1 with no upgrades, 400 coins, a first fight won in 12.5 seconds, won at try 1.
        line << l.level << ' ' << l.loadout.stamina << ' ' << l.loadout.power << ' '
             << l.trainingCoins << ' ' << toLine(l.firstFight) << ' ' << l.wonAtTry << ' ';
    }
    return line.str();
}

std::vector<CampaignLevel> campaignLevelsFromLine(const std::string& text) {
    std::istringstream line(text);
    std::vector<CampaignLevel> levels;
    CampaignLevel l;
    std::string result;
    double seconds = 0;
    while (line >> l.level >> l.loadout.stamina >> l.loadout.power >> l.trainingCoins >> result >>
           seconds >> l.wonAtTry) {
        // Joins the two words again so that fightOutcomeFromLine checks the result code;
        // to_string's six decimals keep the four that were written.
        l.firstFight = fightOutcomeFromLine(result + ' ' + std::to_string(seconds));
        levels.push_back(l);
    }
    // The loop also stops at a word it cannot read; with text left over, that is an error and not
    // the end. Empty text gives an empty list.
    if (!line.eof()) {
        throw std::invalid_argument("not a campaign's levels: " + text);
    }
    return levels;
}

} // namespace brawn::app
