/*
 * Places a label's letters in two passes: the runs are first broken into measured lines, then the
 * lines are stacked downward from a top edge chosen by the vertical alignment. Each letter carries
 * its own size and colour, so one line may mix several runs, and its largest letter sets its
 * height. The font's advance, kerning, ascent and line height are multiplied by the letter or line
 * size, which puts the results in the label's units with y up.
 */
#include "frontend/ui/text_layout.h"

#include <algorithm>

#include "frontend/ui/font.h"

namespace brawn::frontend {

namespace {

// Keeps the run's look with the character, so a line break may fall anywhere inside a run.
struct Letter {
    char32_t codepoint;
    float size;
    Color color;
};

struct Line {
    std::vector<Letter> letters;
    std::vector<float> x; // pen positions from the line's start
    float width = 0;
    float size = 0; // the largest letter
};

enum class Across { Left, Center, Right };
enum class UpDown { Upper, Middle, Lower };

Across across(TextAlignment a) {
    switch (a) {
    case TextAlignment::UpperLeft:
    case TextAlignment::MiddleLeft:
    case TextAlignment::LowerLeft:
        return Across::Left;
    case TextAlignment::UpperRight:
    case TextAlignment::MiddleRight:
    case TextAlignment::LowerRight:
        return Across::Right;
    // The three centre alignments end up here.
    default:
        return Across::Center;
    }
}

UpDown upDown(TextAlignment a) {
    switch (a) {
    case TextAlignment::UpperLeft:
    case TextAlignment::UpperCenter:
    case TextAlignment::UpperRight:
        return UpDown::Upper;
    case TextAlignment::LowerLeft:
    case TextAlignment::LowerCenter:
    case TextAlignment::LowerRight:
        return UpDown::Lower;
    default:
        return UpDown::Middle;
    }
}

// Pen positions and width of a run of letters.
void measure(Line& line, const Font& font) {
    line.x.clear();
    float pen = 0;
    line.size = 0;
    for (std::size_t i = 0; i < line.letters.size(); ++i) {
        const Letter& l = line.letters[i];
        if (i > 0) {
            // Kerning between letters of different sizes is scaled by the size of the right-hand
            // one.
            pen += font.kerning(line.letters[i - 1].codepoint, l.codepoint) * l.size;
        }
        line.x.push_back(pen);
        pen += font.advance(l.codepoint) * l.size;
        line.size = std::max(line.size, l.size);
    }
    line.width = pen;
}

// Starts with one line and adds another after each break, so there is at least one line even for
// no text, and a newline at the end leaves an empty last line that counts in the block's height.
std::vector<Line> breakLines(const std::vector<TextRun>& runs, const Font& font, float width) {
    std::vector<Line> lines(1);
    auto finish = [&] {
        measure(lines.back(), font);
        lines.emplace_back();
    };
    for (const TextRun& run : runs) {
        for (const char32_t c : run.text) {
            if (c == U'\n') {
                finish();
                continue;
            }
            Line& line = lines.back();
            line.letters.push_back({c, run.size, run.color});
            measure(line, font);
            // A space may hang past the width without causing a break; the next visible letter
            // triggers it.
            if (line.width <= width || c == U' ') {
                continue;
            }
            // Past the width: break at the last space, if the line has one.
            const auto space = std::find_if(line.letters.rbegin(), line.letters.rend(),
                                            [](const Letter& l) { return l.codepoint == U' '; });
            // A single word wider than the rectangle stays whole and runs out of it.
            if (space == line.letters.rend()) {
                continue;
            }
            // A reverse iterator's base is one past the element it refers to, so stepping back one
            // gives the space itself. The space is dropped, and the letters after it move to the
            // next line.
            const auto cut = space.base() - 1;
            std::vector<Letter> rest(cut + 1, line.letters.end());
            line.letters.erase(cut, line.letters.end());
            // Adding a line may move the vector's storage, after which `line` is no longer valid;
            // the rest is therefore copied out beforehand and stored through lines.back(). It is
            // measured with the next letter or when its line is finished.
            finish();
            lines.back().letters = std::move(rest);
        }
    }
    measure(lines.back(), font);
    return lines;
}

} // namespace

std::vector<PlacedGlyph> layoutText(const std::vector<TextRun>& runs, const Font& font,
                                    const Rect& rect, TextAlignment alignment) {
    std::vector<Line> lines = breakLines(runs, font, rect.width);
    // The largest run size stands in for the height of lines without letters.
    float fallback = 0;
    for (const TextRun& run : runs) {
        fallback = std::max(fallback, run.size);
    }
    float blockHeight = 0;
    for (Line& line : lines) {
        // An empty line is as tall as the text around it.
        if (line.size == 0) {
            line.size = fallback;
        }
        blockHeight += line.size * font.lineHeight();
    }
    float top = rect.y + rect.height;
    switch (upDown(alignment)) {
    case UpDown::Upper:
        break;
    case UpDown::Middle:
        // Centres the block: in a rectangle at y 0 and 100 high, a block of 40 starts at 70 and
        // ends at 30.
        top = rect.y + (rect.height + blockHeight) * 0.5f;
        break;
    case UpDown::Lower:
        top = rect.y + blockHeight;
        break;
    }
    std::vector<PlacedGlyph> glyphs;
    for (const Line& line : lines) {
        // The baseline lies below the line's top by the ascent of its largest letter, so letters
        // of mixed sizes share one baseline.
        const float baseline = top - line.size * font.ascent();
        top -= line.size * font.lineHeight();
        float left = rect.x;
        switch (across(alignment)) {
        case Across::Left:
            break;
        case Across::Center:
            // For a line wider than the rectangle this falls left of rect.x, so it sticks out
            // equally on both sides.
            left = rect.x + (rect.width - line.width) * 0.5f;
            break;
        case Across::Right:
            left = rect.x + rect.width - line.width;
            break;
        }
        for (std::size_t i = 0; i < line.letters.size(); ++i) {
            const Letter& l = line.letters[i];
            // Spaces have already moved the pen in measure and need no glyph.
            if (l.codepoint != U' ') {
                glyphs.push_back({l.codepoint, {left + line.x[i], baseline}, l.size, l.color});
            }
        }
    }
    return glyphs;
}

} // namespace brawn::frontend
