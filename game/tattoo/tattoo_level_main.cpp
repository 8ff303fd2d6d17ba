/*
 * Each frame polls two flags that other components set: an accepted drawing swaps the drawing
 * screen for the tattoo object, and a contact starts the machine. While isApply holds, every frame
 * starts another DrawTattooOnBody sequence, which waits a second and then makes a single step.
 * From a second after the contact, these overlapping sequences together move the machine frame by
 * frame.
 */
#include "game/tattoo/tattoo_level_main.h"

#include "game/flow/level_manager.h"
#include "game/flow/ui_manager.h"
#include "game/services/audio_manager.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/render/particle_effect.h"

namespace brawn {

namespace {
// The machine is at the contact point once closer than this.
constexpr float workingDistance = 0.1f;
// Units per second the machine travels, and its turn factor per second.
constexpr float machineSpeed = 10.0f;
// How far the working machine strays from where it is, each way along x and z.
constexpr float jitter = 0.015f;
constexpr std::int64_t buzzMilliseconds = 15;
} // namespace

void TattooLevelMain::onFirstFrame() {
    applyTattoo->setActive(false);
}

void TattooLevelMain::onFrame() {
    if (isTattooDrawn) {
        ApplyTattooOnPlayer();
    }
    if (isApply) {
        startSequence(DrawTattooOnBody());
        if (once) {
            // isApply is not cleared here, so without once every frame would start another reload.
            startSequence(MoveToTattooLevel());
            once = false;
        }
    }
}

void TattooLevelMain::ApplyTattooOnPlayer() {
    // isTattooDrawn stays set and brings this call every frame; the canvas being active is what
    // limits the swap to one time per opening.
    if (!drawCanvas->activeSelf()) {
        return;
    }
    drawCanvas->setActive(false);
    applyTattoo->setActive(true);
    UiManager::Instance->applyTattooUi->setActive(true);
}

Sequence TattooLevelMain::DrawTattooOnBody() {
    co_await wait::realSeconds(1);
    Transform& machine = tattooMachine->transform();
    const float step = machineSpeed * engine().time().deltaTime();
    if (glm::distance(machine.position(), collidePoint) > workingDistance) {
        // The same step is a distance for the move and a fraction for the turn: at a frame time of
        // 0.02 s it is 0.2.
        machine.setRotation(math::slerp(machine.rotation(), math::fromEuler({90, 0, 0}), step));
        machine.setPosition(math::moveTowards(machine.position(), collidePoint, step));
        co_return;
    }
    Random& random = engine().random();
    const float rx = random.range(-jitter, jitter);
    const float rz = random.range(-jitter, jitter);
    // The offset starts from the machine's current position, not from collidePoint, so the strays
    // add up. Once they exceed workingDistance, the branch above brings the machine back.
    const Vec3 jitterPoint = machine.position() + Vec3(rx, 0, rz);
    machine.setPosition(math::moveTowards(machine.position(), jitterPoint, step));
    SceneObject& puff = scene().instantiate(cloudPart, tattooMachine.get());
    puff.transform().setPosition(jitterPoint);
    puff.transform().setRotation(math::identity());
    if (ParticleEffect* effect = puff.getComponent<ParticleEffect>()) {
        effect->play();
    }
    if (AudioManager::Instance) {
        AudioManager::Instance->MakeVibrate(VibrationType::Custom, buzzMilliseconds);
    }
}

Sequence TattooLevelMain::MoveToTattooLevel() {
    co_await wait::realSeconds(3);
    co_await wait::realSeconds(2);
    LevelManager::moveToTattoo = true;
    UiManager::Instance->RestartGame();
}

} // namespace brawn
