#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/audio/sdl_audio_mixer.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"

namespace brawn::frontend {
namespace {

namespace fs = std::filesystem;

constexpr double toneHz = 441.0;
constexpr double toneSeconds = 0.2;

std::shared_ptr<const AudioClip> tone() {
    std::vector<float> samples(static_cast<std::size_t>(AudioClip::sampleRate * toneSeconds));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] =
            0.8f * static_cast<float>(std::sin(2 * std::numbers::pi * toneHz *
                                               static_cast<double>(i) / AudioClip::sampleRate));
    }
    return std::make_shared<AudioClip>("tone", std::move(samples));
}

fs::path scratch(const std::string& name) {
    const char* tmp = std::getenv("BRAWN_TEST_TMP");
    const fs::path dir = fs::path(tmp ? tmp : fs::temp_directory_path().string()) / "audio";
    fs::create_directories(dir);
    return dir / name;
}

// SDL reads its audio driver from the environment each time the audio part starts.
void useDriver(const char* driver, const fs::path& file = {}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    // The disk driver waits this many milliseconds per buffer; the test need not.
    setenv("SDL_DISKAUDIODELAY", "1", 1);
}

// The left channel of what the disk driver wrote (stereo 32-bit floats).
std::vector<float> leftChannel(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<float> samples;
    float frame[2];
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) {
        samples.push_back(frame[0]);
    }
    return samples;
}

// Where the first sound begins, if anything has been heard.
std::size_t firstSound(const std::vector<float>& samples) {
    std::size_t i = 0;
    while (i < samples.size() && std::abs(samples[i]) < 1e-4f) {
        ++i;
    }
    return i;
}

TEST(SdlAudioMixerTest, PlaysSoundsThroughTheDeviceAtTheirVolume) {
    const fs::path out = scratch("played.raw");
    fs::remove(out);
    useDriver("disk", out);
    const auto toneLength = static_cast<std::size_t>(AudioClip::sampleRate * toneSeconds);
    const std::size_t tail = AudioClip::sampleRate / 10;
    std::vector<float> left;
    {
        SdlAudioMixer mixer;
        const AudioSource source;
        mixer.startOneShot(source, tone(), 0.5f);
        // Until the whole tone and a quiet stretch after it are in the file.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            left = leftChannel(out);
        } while (firstSound(left) + toneLength + tail > left.size() &&
                 std::chrono::steady_clock::now() < deadline);
    }
    const std::size_t first = firstSound(left);
    ASSERT_LT(first, left.size()) << "nothing was heard";
    ASSERT_GE(left.size(), first + toneLength + tail);
    float peak = 0;
    int crossings = 0;
    for (std::size_t i = first; i + 1 < first + toneLength; ++i) {
        peak = std::max(peak, std::abs(left[i]));
        crossings += (left[i] < 0) != (left[i + 1] < 0) ? 1 : 0;
    }
    EXPECT_NEAR(peak, 0.4f, 0.01f);
    EXPECT_NEAR(crossings, 2 * toneHz * toneSeconds, 4);
    // And then the one-shot is over.
    for (std::size_t i = first + toneLength; i < first + toneLength + tail; ++i) {
        ASSERT_EQ(left[i], 0.0f) << "at sample " << i;
    }
}

TEST(SdlAudioMixerTest, WithoutADeviceTheGamePlaysSilently) {
    useDriver("no-such-driver");
    const std::unique_ptr<AudioMixer> mixer = openAudioMixer();
    EXPECT_NE(dynamic_cast<SilentMixer*>(mixer.get()), nullptr);
}

// On a machine without a sound card ALSA itself used to print eight lines; with one, nothing
// prints either way. The game's own word on it is one line of its log at most.
TEST(SdlAudioMixerTest, LookingForTheSoundCardPrintsNothingOfItsOwn) {
    useDriver("alsa");
    std::vector<std::string> logged;
    const Log::Sink before =
        Log::setSink([&](Log::Level, std::string_view line) { logged.emplace_back(line); });
    const fs::path captured = scratch("stderr.txt");
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int file = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    dup2(file, STDERR_FILENO);
    close(file);
    {
        const std::unique_ptr<AudioMixer> mixer = openAudioMixer();
        EXPECT_NE(mixer, nullptr);
    }
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    Log::setSink(before);
    std::ifstream in(captured);
    const std::string printed((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    EXPECT_EQ(printed, "");
    EXPECT_LE(logged.size(), 1u);
}

TEST(GameSoundTest, TheWindowedGamesSoundsReachTheDevice) {
    const char* bin = std::getenv("BRAWN_BIN");
    ASSERT_NE(bin, nullptr) << "BRAWN_BIN is not set";
    const fs::path out = scratch("game.raw");
    const fs::path data = scratch("game-data");
    fs::remove(out);
    fs::remove_all(data);
    // Three seconds of the real game in real time, punching the bag in training. The sounds
    // are heard once the device is open and they are synthesised, after the first frame (a
    // good half second in a sanitizer build).
    const fs::path script = scratch("punches.txt");
    std::ofstream(script) << "wait 0.5\ntap 3 every 0.3\n";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=disk "
                                "SDL_DISKAUDIOFILE=" +
                                out.string() + " " + bin + " --data-dir " + data.string() +
                                " --script " + script.string() + " --seconds 3 > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::vector<float> left = leftChannel(out);
    ASSERT_GT(left.size(), static_cast<std::size_t>(AudioClip::sampleRate));
    const auto heard =
        std::count_if(left.begin(), left.end(), [](float s) { return std::abs(s) > 0.01f; });
    EXPECT_GT(heard, AudioClip::sampleRate / 2);
}

} // namespace
} // namespace brawn::frontend
