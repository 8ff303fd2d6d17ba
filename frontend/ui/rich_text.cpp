/*
 * Walks a label's text byte by byte, gathering plain text in a buffer and changing a small tag
 * state whenever a known tag is met. The buffer is decoded and stamped with the state's current
 * colour and size when a possible tag is reached and once more at the end, so it must be flushed
 * before the tag that follows it is applied. Colour and size sit on separate stacks, so their tags
 * need not nest properly within each other. Tags are matched on the raw bytes, before any
 * decoding.
 */
#include "frontend/ui/rich_text.h"

#include <optional>
#include <utility>

#include "platform/compat/charconv.h"

namespace brawn::frontend {

namespace {

// Invalid bytes come out as U+FFFD, so a bad label shows where it is bad.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            c = b & 0x07;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text gives one mark for all that is left of it, and
        // the loop below never reads past the end. With a three-byte lead at index 5 of a 7-byte
        // text, 5 + 2 >= 7 and decoding stops.
        if (i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(U'\uFFFD');
            break;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: C3 A9 gives 3 << 6 | 0x29 = 0xE9.
            c = (c << 6) | (next & 0x3F);
        }
        // Only the lead byte is skipped, so the byte that broke the sequence is read again as a
        // possible start: C3 followed by A gives U+FFFD and then A.
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

// Names are matched exactly, in lower case, before the hex forms are tried. A nullopt makes the
// tag show as plain text.
std::optional<Color> parseColor(std::string_view v) {
    static constexpr std::pair<std::string_view, Color> names[] = {
        {"black", {0, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"lime", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"orange", {1, 0.65f, 0, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const auto& [name, color] : names) {
        if (v == name) {
            return color;
        }
    }
    if (v.size() != 7 && v.size() != 9) {
        return std::nullopt;
    }
    if (v[0] != '#') {
        return std::nullopt;
    }
    float channels[4] = {1, 1, 1, 1};
    // Two digits fill one channel, so 7 characters leave alpha at 1 and 9 set it too. The digits
    // 80 become 8 * 16 + 0 = 128, or about 0.502.
    for (std::size_t k = 0; k * 2 + 1 < v.size(); ++k) {
        const auto hi = hexDigit(v[k * 2 + 1]);
        const auto lo = hexDigit(v[k * 2 + 2]);
        if (!hi || !lo) {
            return std::nullopt;
        }
        channels[k] = static_cast<float>(*hi * 16 + *lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// A percentage is of the size in force where the tag stands: in a label of size 20, 50% inside
// 150% gives 30 and then 15. The whole value must be a number, so 12px is refused, as are empty
// and negative values.
std::optional<float> parseSize(std::string_view v, float current) {
    const bool percent = !v.empty() && v.back() == '%';
    if (percent) {
        v.remove_suffix(1);
    }
    float n = 0;
    const auto [end, error] = fromChars(v.data(), v.data() + v.size(), n);
    if (error != std::errc() || end != v.data() + v.size() || n < 0) {
        return std::nullopt;
    }
    return percent ? current * n / 100.0f : n;
}

// The state the open tags have built up; each tag kind keeps its own stack.
class TagState {
public:
    // The label's own colour and size form the bottom of the stacks and are never popped, so
    // color() and size() always have an entry to return.
    TagState(Color color, float size) : colors_{color}, sizes_{size}, baseAlpha_(color.a) {}

    Color color() const { return colors_.back(); }
    float size() const { return sizes_.back(); }

    // Applies a tag's body (what is between < and >); false when it is not one of ours.
    bool apply(std::string_view tag) {
        if (tag == "b" || tag == "i" || tag == "/b" || tag == "/i") {
            return true;
        }
        if (tag == "/color") {
            // A closing tag with nothing open changes nothing but still counts as a tag, so it is
            // not shown.
            if (colors_.size() > 1) {
                colors_.pop_back();
            }
            return true;
        }
        if (tag == "/size") {
            if (sizes_.size() > 1) {
                sizes_.pop_back();
            }
            return true;
        }
        if (tag.starts_with("color=")) {
            auto c = parseColor(unquote(tag.substr(6)));
            if (!c) {
                return false;
            }
            // The label's alpha is used, not the enclosing tag's, so nested colours do not fade
            // each other: at a label alpha of 0.5, a tag alpha of 0.502 gives 0.251 at any depth.
            c->a *= baseAlpha_;
            colors_.push_back(*c);
            return true;
        }
        if (tag.starts_with("size=")) {
            const auto s = parseSize(unquote(tag.substr(5)), size());
            if (!s) {
                return false;
            }
            sizes_.push_back(*s);
            return true;
        }
        return false;
    }

private:
    static std::string_view unquote(std::string_view v) {
        // The length check keeps a lone quote from serving as both the opening and the closing
        // one.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
            return v.substr(1, v.size() - 2);
        }
        return v;
    }

    std::vector<Color> colors_;
    std::vector<float> sizes_;
    float baseAlpha_;
};

} // namespace

std::vector<TextRun> parseRichText(std::string_view text, bool rich, Color color, float size) {
    std::vector<TextRun> runs;
    TagState state(color, size);
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) {
            return;
        }
        TextRun run{decodeUtf8(pending), state.color(), state.size()};
        pending.clear();
        // Text split by a tag that changed nothing, such as <b> or one shown as written, is joined
        // again here.
        if (!runs.empty() && runs.back().color == run.color && runs.back().size == run.size) {
            runs.back().text += run.text;
        } else {
            runs.push_back(std::move(run));
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (rich && text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view body = text.substr(i + 1, close - i - 1);
                flush();
                if (state.apply(body)) {
                    // The loop's own step then moves past the closing bracket.
                    i = close;
                    continue;
                }
            }
        }
        // A refused tag gives up only its opening bracket here, and scanning goes on inside it, so
        // in "<x <b>" the inner <b> is still found.
        pending.push_back(text[i]);
    }
    flush();
    return runs;
}

} // namespace brawn::frontend
