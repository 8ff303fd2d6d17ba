#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace brawn {

struct UiSnapshot;

// The margins of an upright phone's screen that may hide what is drawn there: the status bar
// and the camera cut-out at the top, the home bar at the bottom, the rounded corners at the
// sides. In reference units (a 1080x1920 frame).
struct SafeArea {
    float top = 96;
    float bottom = 64;
    float left = 32;
    float right = 32;
};

// What every screen must hold to, at every moment:
// - no two texts or controls overlap, unless one is declared drawn on the other;
// - nothing covers a text or a control, unless it is declared to pass over (a hint hand) or to
//   cover what lies under it (a dialog's backdrop, which hides it by design); a backdrop dense
//   enough to stand for a screen of its own, yet not opaque, leaves what is under it showing
//   through as a ghost, so the screens under it must hide their texts and controls;
// - a text keeps a gap from the controls and pictures beside it;
// - every text lies inside the safe area, and stays clear of the edges of the panels it is
//   drawn on by a margin;
// - every text reads at `minContrast` or better against the worst background it can have: its
//   outline, or the panels under it over any colour the 3D scene may show through them.
struct LayoutRule {
    SafeArea safeArea;
    // WCAG's least contrast ratio for text.
    float minContrast = 4.5f;
};

struct LayoutFault {
    enum class Kind {
        Overlap,
        Covered,
        ShowsThrough,
        Crowded,
        OutsideSafeArea,
        OffPanel,
        LowContrast
    };
    Kind kind = Kind::Overlap;
    // The element at fault, and the one it meets (empty for the safe area and for contrast).
    std::string element;
    std::string other;
    // One line for a person: what is wrong and by how much.
    std::string detail;
};

std::vector<LayoutFault> checkLayout(const UiSnapshot& snapshot, const LayoutRule& rule = {});

// WCAG's relative luminance of an sRGB colour (alpha ignored), and the contrast ratio of two.
float relativeLuminance(Color c);
float contrastRatio(Color a, Color b);

} // namespace brawn
