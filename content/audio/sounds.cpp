/*
 * Creates the audio sources under one "Sounds" object and stores them in the AudioManager's
 * fields, which is how the game reaches them. The clips come from SoundBank::get(), which does not
 * compose samples, so this can run before or during synthesis.
 */
#include "content/audio/sounds.h"

#include <string>

#include "content/audio/sound_bank.h"
#include "game/services/audio_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"

namespace brawn::content {

namespace {

// Each voice is a source of its own on the same clip, named Coin1 to Coin3.
constexpr int coinVoices = 3;

// Sources play once unless `loop` is given; the music and the crowd ask for it.
AudioSource& source(Scene& scene, SceneObject& root, const std::string& name,
                    const std::shared_ptr<AudioClip>& clip, float volume, bool loop = false) {
    AudioSource& s = scene.createObject(name, &root).addComponent<AudioSource>(clip);
    s.setVolume(volume);
    s.setLoop(loop);
    return s;
}

} // namespace

void buildSounds(Scene& scene, AudioManager& audio) {
    const SoundBank& bank = SoundBank::get();
    SceneObject& root = scene.createObject("Sounds");
    AudioSource& music = source(scene, root, "Music", bank.music, 0.45f, true);
    music.setPlayOnActivate(true);
    // Despite its name, this field holds the music.
    audio.audioSourceSfx = music;
    audio.btnClick = source(scene, root, "ButtonClick", bank.click, 0.7f);
    audio.lvlFail = source(scene, root, "LevelFail", bank.fail, 0.9f);
    audio.lvlComplete = source(scene, root, "LevelComplete", bank.win, 0.9f);
    audio.upgradeBtSource = source(scene, root, "UpgradeButton", bank.upgrade, 0.8f);
    audio.Blast = source(scene, root, "Blast", bank.blast, 1.0f);
    audio.punch = source(scene, root, "Punch", bank.punch, 1.0f);
    audio.musclesUp = source(scene, root, "MusclesUp", bank.muscles, 0.9f);
    audio.audiance = source(scene, root, "Crowd", bank.crowd, 0.55f, true);
    // Several voices, so coins landing close together each clink.
    for (int i = 0; i < coinVoices; ++i) {
        audio.coinSource.emplace_back(
            source(scene, root, "Coin" + std::to_string(i + 1), bank.coin, 0.6f));
    }
}

} // namespace brawn::content
