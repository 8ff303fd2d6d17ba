#pragma once

namespace brawn {
class AudioManager;
class Scene;
} // namespace brawn

namespace brawn::content {

// The game's audio sources, one object each under "Sounds", with their clips, volumes and
// loops, handed to `audio`: the music starts by itself whenever sound is on, the crowd loops
// once a fight level starts it.
void buildSounds(Scene& scene, AudioManager& audio);

} // namespace brawn::content
