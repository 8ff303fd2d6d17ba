#pragma once

#include <functional>
#include <string>

#include "platform/tween/ease.h"

namespace brawn {

// How the characters of a text tween that are not revealed yet are shown.
enum class TextScramble {
    None,     // as the old text's characters at the same place
    Numerals, // as random digits, one for each character of the new text still to come
};

// What a text tween does: it turns the label text `from` into `to` over `duration` seconds of
// game time, revealing the new text character by character from the left, and hands each
// text it shows to setText. Taking a setter keeps tweens free of any UI class.
struct TextTween {
    std::string from{};
    std::string to{};
    float duration = 0.0f;
    std::function<void(const std::string&)> setText{};
    std::function<void()> onComplete{};
    // Tags such as <color=#fff> are markup: they take no place and are never cut.
    bool richText = true;
    TextScramble scramble = TextScramble::None;
    Ease ease = Ease::OutQuad;
};

} // namespace brawn
