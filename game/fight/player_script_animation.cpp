#include <algorithm>

#include "game/common/saturating_math.h"
#include "game/fight/player_script.h"
#include "game/flow/ui_manager.h"
#include "game/training/punch_target.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/particle_effect.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace brawn {

namespace {
constexpr int resultPlay = 10;
constexpr int resultWin = 2;
constexpr int resultLoss = 1;
constexpr int punching = 1;
constexpr int standing = 0;
constexpr int tired = 11;
// A punch that leaves no more stamina than this ends tired.
constexpr float tiredAfterPunch = 30;
// A training punch is held at least this long, seconds of real time.
constexpr double punchHoldSeconds = 0.1;
constexpr int winCoins = 100;
// How far the push blend wanders around the score while the fighters push.
constexpr float pushJitter = 0.2f;
} // namespace

void PlayerScript::fightFrame() {
    const GameState state = gameState();
    if (state == GameState::Play && once) {
        once = false;
        startSequence(EnemyPushing());
        setAnimators("result", resultPlay);
    }
    if (state == GameState::Play && !IsResult) {
        SetAnimations();
    } else if (state == GameState::BeforePlay || state == GameState::Splash) {
        animRot = 0.5f;
        setAnimators("point", 0.5f);
        showBars(false);
    }
    // The bars come with the push animation, once per scene.
    if (!playerAnim.empty() && playerAnim[0] &&
        playerAnim[0]->currentStateName(0) == "Blend Tree" && state == GameState::Play && BarBg &&
        !BarBg->activeSelf() && onceBar) {
        onceBar = false;
        showBars(true);
    }
    if ((state == GameState::Win || state == GameState::Loss) && overpowerCloseAnim &&
        !overpowerCloseAnim->activeSelf()) {
        overpowerCloseAnim->setActive(true);
        if (overpowerOpenAnim) {
            overpowerOpenAnim->setActive(false);
        }
    }
}

void PlayerScript::trainingFrame() {
    for (const Ref<Animator>& animator : playerAnim) {
        if (animator && animator->getInteger("player") == tired && staminaAmount > 70) {
            animator->setInteger("player", standing);
        }
    }
}

void PlayerScript::SetAnimations() {
    const float r = engine().random().range(-pushJitter, pushJitter);
    const float target = static_cast<float>(point) / 100.0f + r;
    animRot = math::lerp(animRot, target, engine().time().deltaTime() * 5.0f);
    setAnimators("point", animRot);
}

void PlayerScript::setAnimators(const char* parameter, int value) {
    for (const Ref<Animator>& animator : playerAnim) {
        if (animator) {
            animator->setInteger(parameter, value);
        }
    }
}

void PlayerScript::setAnimators(const char* parameter, float value) {
    for (const Ref<Animator>& animator : playerAnim) {
        if (animator) {
            animator->setFloat(parameter, value);
        }
    }
}

void PlayerScript::showBars(bool shown) {
    if (BarBg) {
        BarBg->setActive(shown);
    }
}

bool PlayerScript::punchInFlight() const {
    return punchesThrown_ > 0 &&
           (!punchPosedAtStep_ || engine().time().physicsStepCount() == *punchPosedAtStep_);
}

void PlayerScript::rearmFists() {
    for (Collider* fist : object().getComponentsInChildren<Collider>()) {
        if (fist->object().compareTag(PunchTarget::punchTag) && fist->enabled()) {
            fist->setEnabled(false);
            fist->setEnabled(true);
        }
    }
}

// The punch lands through the fist's contact with the target, which the physics steps sample;
// the content poses the fist out from the punch's first frame. A punch thrown while the one
// before is still out restarts it with a fresh hit, so every punch pays once.
Sequence PlayerScript::ChangeAnimToWarm() {
    const std::uint64_t punch = ++punchesThrown_;
    const double thrownAt = realNow();
    punchPosedAtStep_.reset();
    rearmFists();
    for (const Ref<Animator>& animator : playerAnim) {
        if (animator && animator->getInteger("player") == punching) {
            animator->play(animator->currentStateName(0), 0, 0);
        }
    }
    setAnimators("player", punching);
    // By the end of the frame the animators have posed the punch; the physics steps after
    // that see the fist out.
    co_await wait::endOfFrame();
    const std::uint64_t posedAt = engine().time().physicsStepCount();
    if (punch == punchesThrown_) {
        punchPosedAtStep_ = posedAt;
    }
    // However long the frames, the fist stays out until a physics step has seen it; a tap that
    // came before that is thrown now.
    while (engine().time().physicsStepCount() == posedAt) {
        co_await wait::physicsStep();
    }
    if (punch == punchesThrown_ && tapWaiting_) {
        tapWaiting_ = false;
        TapTap();
    }
    co_await wait::realSeconds(std::max(0.0, thrownAt + punchHoldSeconds - realNow()));
    // Only the newest punch ends the pose.
    if (punch == punchesThrown_) {
        setAnimators("player", staminaAmount > tiredAfterPunch ? standing : tired);
    }
}

Sequence PlayerScript::Winning() {
    return result(resultWin, playerWinLoc, true);
}

Sequence PlayerScript::Lossing() {
    return result(resultLoss, botWinLoc, false);
}

Sequence PlayerScript::result(int resultValue, Vec3 cloudAt, bool won) {
    showBars(false);
    setAnimators("result", resultValue);
    const float factor = engine().time().deltaTime() * 5.0f;
    for (const std::shared_ptr<Material>& material : boyMaterial) {
        if (material) {
            material->setColor(math::lerp(material->color(), Color::white(), factor));
        }
    }
    if (cloudBlastPart) {
        SceneObject& cloud = scene().instantiate(cloudBlastPart);
        cloud.transform().setPosition(cloudAt);
        if (ParticleEffect* effect = cloud.getComponent<ParticleEffect>()) {
            effect->play();
        }
    }
    co_await wait::realSeconds(1.5);
    showBars(false);
    once = true;
    UiManager& ui = *UiManager::Instance;
    ui.StateOfGame(won ? GameState::Win : GameState::Loss);
    if (won) {
        // The coin label keeps the total from before the win: the win screen's coins count it
        // up as they land.
        UiManager::TotalCoins(addSaturated(UiManager::TotalCoins(), winCoins));
        // Kept with the coins, before the win screen opens.
        ui.AdvanceLevelForWin();
    }
}

Sequence PlayerScript::setMaterial() {
    co_await wait::realSeconds(0.2);
    SetMaterials();
}

void PlayerScript::SetMaterials() {
    boyMaterial.assign(boyforMat.size(), nullptr);
    for (std::size_t i = 0; i < boyforMat.size(); ++i) {
        SkinnedMeshRenderer* renderer = boyforMat[i].get();
        if (!renderer) {
            continue;
        }
        if (isPlayerBoy && i == 0) {
            // The boy's first body mesh carries its skin as the second material.
            const auto& own = renderer->materials();
            if (own.size() > 1) {
                boyMaterial[0] = own[1];
                continue;
            }
            Log::warning("the boy's body '" + renderer->object().name() +
                         "' has no second material; its first takes the tint");
        }
        boyMaterial[i] = renderer->material();
    }
}

} // namespace brawn
