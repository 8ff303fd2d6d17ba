#pragma once

namespace brawn::frontend {

// Keeps the ALSA library (which SDL loads to reach a sound card on Linux) from writing its own
// error lines to standard error for as long as it lives: looking for a card on a machine that
// has none makes it print eight, where the game has one line of its own to say. Held only while
// the device is looked for, so ALSA's complaints about a card in use still show. Where ALSA is
// not installed it does nothing.
class QuietAlsa {
public:
    QuietAlsa();
    ~QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char* file, int line, const char* function, int error,
                             const char* format, ...);
    using SetHandler = int (*)(Handler);

    void* library_ = nullptr;
    SetHandler setHandler_ = nullptr;
};

} // namespace brawn::frontend
