/*
 * Builds the texts shown while one string turns into another. The constructor records the byte
 * range of each visible character, and the text builders turn progress into a character count and
 * cut at those ranges.
 */
#include "platform/tween/text_reveal.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"

namespace brawn {

namespace {

// In UTF-8, the bytes after a character's first have the form 10xxxxxx.
bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The end of the tag opening at `at`, or npos when the '<' there is plain text.
std::size_t tagEnd(const std::string& text, std::size_t at) {
    const std::size_t next = text.find_first_of("<>", at + 1);
    // In "a < b <i>" the first '<' meets another '<' before a '>', so it counts as a character; so
    // does the one in "<>".
    if (next == std::string::npos || text[next] != '>' || next == at + 1) {
        return std::string::npos;
    }
    return next + 1;
}

} // namespace

// The glyph lists read the members, since the parameters are already moved from. This needs the
// strings declared before the lists.
TextReveal::TextReveal(std::string from, std::string to, bool richText)
    : from_(std::move(from)), to_(std::move(to)), fromGlyphs_(glyphs(from_, richText)),
      toGlyphs_(glyphs(to_, richText)) {}

std::vector<TextReveal::Glyph> TextReveal::glyphs(const std::string& text, bool richText) {
    std::vector<Glyph> result;
    std::size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            const std::size_t end = tagEnd(text, i);
            if (end != std::string::npos) {
                i = end;
                continue;
            }
        }
        const std::size_t begin = i++;
        while (i < text.size() && isContinuationByte(text[i])) {
            ++i;
        }
        result.push_back({begin, i});
    }
    return result;
}

std::size_t TextReveal::revealed(float progress, std::size_t total) {
    const float clamped = std::clamp(progress, 0.0f, 1.0f);
    const auto count = static_cast<std::size_t>(std::floor(clamped * static_cast<float>(total)));
    return std::min(count, total);
}

std::string TextReveal::head(std::size_t count) const {
    if (count == 0) {
        return {};
    }
    if (count >= toGlyphs_.size()) {
        return to_;
    }
    // Cutting where the next character begins keeps the tags before it: one character of "a<b>c"
    // gives "a<b>".
    return to_.substr(0, toGlyphs_[count].begin);
}

std::string TextReveal::at(float progress) const {
    const std::size_t count = revealed(progress, std::max(fromGlyphs_.size(), toGlyphs_.size()));
    std::string text = head(count);
    if (count == 0) {
        text += from_;
    } else if (count < fromGlyphs_.size()) {
        // From "abcd" to "xy" at 0.5, the count is 2 of 4, giving "xy" and then "cd".
        text += from_.substr(fromGlyphs_[count - 1].end);
    }
    return text;
}

std::string TextReveal::scrambled(float progress, Random& random) const {
    const std::size_t count = revealed(progress, toGlyphs_.size());
    std::string text = head(count);
    for (std::size_t i = count; i < toGlyphs_.size(); ++i) {
        text += static_cast<char>('0' + random.range(0, 10));
    }
    return text;
}

} // namespace brawn
