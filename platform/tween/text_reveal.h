#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace brawn {

class Random;

// The texts a text tween shows between its old and its new text. Characters are counted as
// they are seen: a multi-byte character is one, and with rich text a tag is none, so neither
// is ever cut in half.
class TextReveal {
public:
    TextReveal(std::string from, std::string to, bool richText);

    // At `progress` in [0, 1]: the first characters of the new text, then the rest of the old
    // one. The count runs over the longer of the two, so a longer old text shrinks away.
    std::string at(float progress) const;
    // At `progress` in [0, 1]: the first characters of the new text, then one random digit for
    // each character of it still to come.
    std::string scrambled(float progress, Random& random) const;

private:
    // Where one visible character lies in its text, in bytes.
    struct Glyph {
        std::size_t begin;
        std::size_t end;
    };

    static std::vector<Glyph> glyphs(const std::string& text, bool richText);
    static std::size_t revealed(float progress, std::size_t total);
    // The new text up to its `count`th character, with the tags that follow it.
    std::string head(std::size_t count) const;

    std::string from_;
    std::string to_;
    std::vector<Glyph> fromGlyphs_;
    std::vector<Glyph> toGlyphs_;
};

} // namespace brawn
