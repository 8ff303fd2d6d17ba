#include "platform/ui/layout_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "platform/ui/ui_snapshot.h"

namespace brawn {

namespace {

using Kind = UiElement::Kind;

// Rectangles that share less than this along either axis only touch.
constexpr float touching = 0.5f;
// Fainter panels neither hide nor back anything.
constexpr float solidEnough = 0.1f;
// A backdrop fainter than this dims the screen under it, which stays in view as the context of
// a dialog; a denser one stands for a screen of its own, and a text or control that still shows
// through it reads as a ghost of another screen. An opaque one hides what lies under it.
constexpr float dimsAtMost = 0.8f;
constexpr float opaque = 0.999f;
// How far a text keeps from a control it is not drawn on, and from a picture beside it (an
// icon may sit close to its label): a share of the font size, and never less than these
// reference pixels.
constexpr float controlGapShare = 0.3f;
constexpr float narrowestControlGap = 12.0f;
constexpr float pictureGapShare = 0.1f;
constexpr float narrowestPictureGap = 4.0f;
// An outline counts as the text's background when it is at least this wide: a share of the
// font size, and never less than two reference pixels.
constexpr float outlineShare = 0.05f;
constexpr float thinnestOutline = 2.0f;
// How far a text keeps from the edges of the panel it is drawn on.
constexpr float marginShare = 0.12f;
constexpr float narrowestMargin = 4.0f;
// The letters are judged at points of this grid over their box.
constexpr int columns = 5;
constexpr int rows = 3;

bool isSubject(const UiElement& e) {
    return e.kind == Kind::Text || e.kind == Kind::Button;
}

bool isPanel(const UiElement& e) {
    return e.kind != Kind::Text && !e.passesOver && e.color.a >= solidEnough;
}

// What of an element must stay clear: a text's letters, a control's whole area.
const Rect& box(const UiElement& e) {
    return e.kind == Kind::Text ? e.ink : e.rect;
}

bool meet(const Rect& a, const Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > touching && h > touching;
}

bool holds(const Rect& outer, const Rect& inner, float margin = 0) {
    return inner.x - margin >= outer.x - touching && inner.y - margin >= outer.y - touching &&
           inner.x + inner.width + margin <= outer.x + outer.width + touching &&
           inner.y + inner.height + margin <= outer.y + outer.height + touching;
}

// How far apart two boxes lie: along the axis on which they are furthest apart; 0 when they
// touch or overlap.
float distance(const Rect& a, const Rect& b) {
    const float dx = std::max(b.x - (a.x + a.width), a.x - (b.x + b.width));
    const float dy = std::max(b.y - (a.y + a.height), a.y - (b.y + b.height));
    return std::max({dx, dy, 0.0f});
}

bool within(const UiElement& e, int index) {
    return std::find(e.within.begin(), e.within.end(), index) != e.within.end();
}

float linear(float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

Color over(Color top, Color below) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
            top.b * a + below.b * (1 - a), 1};
}

std::string format(const char* pattern, double value) {
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), pattern, value);
    return buffer.data();
}

class Checker {
public:
    Checker(const UiSnapshot& snapshot, const LayoutRule& rule)
        : s_(snapshot), e_(snapshot.elements), rule_(rule), hidden_(e_.size(), false) {}

    std::vector<LayoutFault> run() {
        findHidden();
        for (std::size_t i = 0; i < e_.size(); ++i) {
            if (hidden_[i] || !isSubject(e_[i]) || e_[i].passesOver) {
                continue;
            }
            overlaps(static_cast<int>(i));
            covers(static_cast<int>(i));
            if (e_[i].kind == Kind::Text) {
                crowding(static_cast<int>(i));
                safeArea(e_[i]);
                panels(static_cast<int>(i));
                contrast(static_cast<int>(i));
            }
        }
        return std::move(faults_);
    }

private:
    void fault(LayoutFault::Kind kind, const UiElement& a, const std::string& other,
               std::string detail) {
        faults_.push_back({kind, a.name, other, std::move(detail)});
    }

    // Under a backdrop that covers it by design, an element is out of play; if it still shows
    // through a backdrop that stands for a screen of its own, it is a ghost on that screen.
    void findHidden() {
        for (std::size_t j = 0; j < e_.size(); ++j) {
            const UiElement& backdrop = e_[j];
            if (!backdrop.coversBelow || backdrop.color.a < solidEnough) {
                continue;
            }
            const bool ghosts = backdrop.color.a >= dimsAtMost && backdrop.color.a < opaque;
            for (std::size_t i = 0; i < j; ++i) {
                if (!holds(backdrop.rect, box(e_[i]))) {
                    continue;
                }
                if (ghosts && !hidden_[i] && isSubject(e_[i]) && !e_[i].passesOver) {
                    fault(LayoutFault::Kind::ShowsThrough, e_[i], backdrop.name,
                          e_[i].name + " shows through " + backdrop.name +
                              ": hide it while that screen is up");
                }
                hidden_[i] = true;
            }
        }
    }

    // The backdrop below element i under which nothing counts for it, or -1.
    int floorOf(int i) const {
        for (int k = i - 1; k >= 0; --k) {
            if (e_[static_cast<std::size_t>(k)].coversBelow &&
                holds(e_[static_cast<std::size_t>(k)].rect, box(e_[static_cast<std::size_t>(i)]))) {
                return k;
            }
        }
        return -1;
    }

    void overlaps(int i) {
        const UiElement& a = e_[static_cast<std::size_t>(i)];
        for (int j = 0; j < i; ++j) {
            const UiElement& b = e_[static_cast<std::size_t>(j)];
            if (hidden_[static_cast<std::size_t>(j)] || !isSubject(b) || b.passesOver ||
                a.drawnOn == j || b.drawnOn == i || !meet(box(a), box(b))) {
                continue;
            }
            fault(LayoutFault::Kind::Overlap, a, b.name, a.name + " overlaps " + b.name);
        }
    }

    void covers(int i) {
        const UiElement& a = e_[static_cast<std::size_t>(i)];
        for (std::size_t j = static_cast<std::size_t>(i) + 1; j < e_.size(); ++j) {
            const UiElement& c = e_[j];
            if (c.kind != Kind::Image || !isPanel(c) || c.drawnOn == i || within(c, i) ||
                !meet(box(a), c.rect)) {
                continue;
            }
            fault(LayoutFault::Kind::Covered, a, c.name, c.name + " covers " + a.name);
        }
    }

    // A text and a control or picture beside it keep a gap, so that neither seems part of the
    // other.
    void crowding(int i) {
        const UiElement& a = e_[static_cast<std::size_t>(i)];
        const float controlGap = std::max(narrowestControlGap, a.fontSize * controlGapShare);
        const float pictureGap = std::max(narrowestPictureGap, a.fontSize * pictureGapShare);
        for (std::size_t j = 0; j < e_.size(); ++j) {
            const UiElement& b = e_[j];
            const bool control = b.kind == Kind::Button;
            const float gap = control ? controlGap : pictureGap;
            if (!(control || (b.kind == Kind::Image && b.picture)) || hidden_[j] || b.passesOver ||
                b.color.a < solidEnough || a.drawnOn == static_cast<int>(j) ||
                within(a, static_cast<int>(j)) || b.drawnOn == i || within(b, i)) {
                continue;
            }
            const float apart = distance(a.ink, b.rect);
            if (apart > 0 && apart < gap) {
                fault(LayoutFault::Kind::Crowded, a, b.name,
                      a.name + format(" comes within %.0f units of ", apart) + b.name +
                          format(" (it keeps %.0f clear)", gap));
            }
        }
    }

    void safeArea(const UiElement& a) {
        const SafeArea& m = rule_.safeArea;
        const Rect safe{m.left, m.top, s_.frame.x - m.left - m.right,
                        s_.frame.y - m.top - m.bottom};
        if (!holds(safe, a.ink)) {
            fault(LayoutFault::Kind::OutsideSafeArea, a, {},
                  a.name + " reaches outside the safe area");
        }
    }

    // Down from the text to the first solid panel that holds it: what lies under that cannot
    // be seen around the letters.
    void panels(int i) {
        const UiElement& a = e_[static_cast<std::size_t>(i)];
        const float margin = std::max(narrowestMargin, a.fontSize * marginShare);
        for (int j = i - 1; j >= std::max(floorOf(i), 0); --j) {
            const UiElement& p = e_[static_cast<std::size_t>(j)];
            if (!isPanel(p) || !meet(p.rect, a.ink)) {
                continue;
            }
            if (!holds(p.rect, a.ink, margin)) {
                fault(LayoutFault::Kind::OffPanel, a, p.name,
                      a.name + " runs to or past the edge of " + p.name +
                          format(" (it keeps %.0f units clear)", margin));
            } else if (p.color.a >= 0.999f && !p.unknownColors) {
                return;
            }
        }
    }

    bool outlineReads(const UiElement& a) const {
        if (a.outlineWidth < std::max(thinnestOutline, a.fontSize * outlineShare) ||
            a.outlineColor.a < 0.9f) {
            return false;
        }
        return std::all_of(a.inkColors.begin(), a.inkColors.end(), [&](Color c) {
            return contrastRatio(c, a.outlineColor) >= rule_.minContrast;
        });
    }

    // The worst contrast of the letters at point p over any colour the scene may show.
    float worstAt(int i, Vec2 p) const {
        const UiElement& a = e_[static_cast<std::size_t>(i)];
        std::vector<const UiElement*> layers;
        for (int j = std::max(floorOf(i), 0); j < i; ++j) {
            const UiElement& l = e_[static_cast<std::size_t>(j)];
            if (l.kind != Kind::Text && !l.passesOver && l.rect.contains(p)) {
                layers.push_back(&l);
            }
        }
        // Above a solid panel, the scene no longer shows.
        std::size_t first = 0;
        for (std::size_t k = layers.size(); k-- > 0;) {
            if (layers[k]->unknownColors) {
                first = k + 1;
                break;
            }
            if (layers[k]->color.a >= 0.999f) {
                first = k;
                break;
            }
        }
        static constexpr std::array<float, 5> steps{0, 0.25f, 0.5f, 0.75f, 1};
        float worst = 21;
        for (float r : steps) {
            for (float g : steps) {
                for (float b : steps) {
                    Color back{r, g, b, 1};
                    for (std::size_t k = first; k < layers.size(); ++k) {
                        back = over(layers[k]->color, back);
                    }
                    for (Color c : a.inkColors) {
                        c.a = 1; // a fading text is judged as it reads at full strength
                        worst = std::min(worst, contrastRatio(c, back));
                    }
                }
            }
        }
        return worst;
    }

    void contrast(int i) {
        const UiElement& a = e_[static_cast<std::size_t>(i)];
        if (outlineReads(a)) {
            return;
        }
        float worst = 21;
        for (int cx = 0; cx < columns; ++cx) {
            for (int cy = 0; cy < rows; ++cy) {
                const Vec2 p{a.ink.x + a.ink.width * (static_cast<float>(cx) + 0.5f) / columns,
                             a.ink.y + a.ink.height * (static_cast<float>(cy) + 0.5f) / rows};
                worst = std::min(worst, worstAt(i, p));
            }
        }
        if (worst < rule_.minContrast) {
            fault(LayoutFault::Kind::LowContrast, a, {},
                  a.name + format(" reads at %.2f:1 at worst", worst));
        }
    }

    const UiSnapshot& s_;
    const std::vector<UiElement>& e_;
    const LayoutRule& rule_;
    std::vector<bool> hidden_;
    std::vector<LayoutFault> faults_;
};

} // namespace

float relativeLuminance(Color c) {
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float contrastRatio(Color a, Color b) {
    const float la = relativeLuminance(a);
    const float lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::vector<LayoutFault> checkLayout(const UiSnapshot& snapshot, const LayoutRule& rule) {
    return Checker(snapshot, rule).run();
}

} // namespace brawn
