#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/layout_check.h"
#include "platform/ui/ui_snapshot.h"

namespace brawn {
namespace {

using Kind = LayoutFault::Kind;

constexpr Color white{1, 1, 1, 1};
constexpr Color gold{1.0f, 0.82f, 0.2f, 1};
constexpr Color ink{0.08f, 0.07f, 0.12f, 1};

UiElement text(const std::string& name, Rect ink, Color color = white, float size = 40) {
    UiElement e;
    e.kind = UiElement::Kind::Text;
    e.name = name;
    e.rect = ink;
    e.ink = ink;
    e.color = color;
    e.inkColors = {color};
    e.fontSize = size;
    e.text = name;
    return e;
}

UiElement image(const std::string& name, Rect rect, Color color) {
    UiElement e;
    e.name = name;
    e.rect = rect;
    e.color = color;
    return e;
}

UiElement button(const std::string& name, Rect rect, Color color) {
    UiElement e = image(name, rect, color);
    e.kind = UiElement::Kind::Button;
    return e;
}

UiElement outlined(UiElement e, float width = 4) {
    e.outlineWidth = width;
    e.outlineColor = ink;
    return e;
}

std::vector<LayoutFault> check(std::vector<UiElement> elements) {
    UiSnapshot s;
    s.elements = std::move(elements);
    return checkLayout(s);
}

bool has(const std::vector<LayoutFault>& faults, Kind kind, const std::string& element,
         const std::string& other = {}) {
    return std::any_of(faults.begin(), faults.end(), [&](const LayoutFault& f) {
        return f.kind == kind && f.element == element && f.other == other;
    });
}

std::string all(const std::vector<LayoutFault>& faults) {
    std::string out;
    for (const LayoutFault& f : faults) {
        out += "\n  " + f.detail;
    }
    return out;
}

// A dark panel the other elements can sit on.
const UiElement panel = image("Panel", {100, 300, 600, 300}, ink);

TEST(LayoutCheckTest, ContrastRatiosFollowTheWcagFormula) {
    EXPECT_NEAR(contrastRatio(white, Color::black()), 21.0f, 0.01f);
    EXPECT_NEAR(contrastRatio(white, white), 1.0f, 0.001f);
    // The grey that just passes on white, as the guidelines' own example.
    const float grey = 0x76 / 255.0f;
    EXPECT_NEAR(contrastRatio(white, {grey, grey, grey, 1}), 4.54f, 0.01f);
    EXPECT_NEAR(relativeLuminance({0, 1, 0, 1}), 0.7152f, 1e-4f);
}

TEST(LayoutCheckTest, TextsAndControlsMayOverlapOnlyWhereOneIsDeclaredDrawnOnTheOther) {
    // Two labels on one panel that run into each other: the later one is named with the other.
    auto faults =
        check({panel, text("Title", {150, 350, 300, 60}), text("Price", {400, 360, 200, 60})});
    EXPECT_TRUE(has(faults, Kind::Overlap, "Price", "Title")) << all(faults);

    // A label on its own button is there by design once declared, not before.
    UiElement buy = button("Buy", {150, 450, 400, 120}, ink);
    UiElement label = text("BuyLabel", {250, 480, 200, 60});
    faults = check({panel, buy, label});
    EXPECT_TRUE(has(faults, Kind::Overlap, "BuyLabel", "Buy")) << all(faults);
    label.drawnOn = 1;
    EXPECT_TRUE(check({panel, buy, label}).empty()) << all(check({panel, buy, label}));

    // Side by side, touching at an edge, is no overlap.
    EXPECT_TRUE(
        check({panel, text("A", {150, 350, 200, 60}), text("B", {350, 350, 200, 60})}).empty());
}

TEST(LayoutCheckTest, NothingCoversATextOrAControlUnlessItPassesOverOrHidesItByDesign) {
    const UiElement caption = text("Caption", {150, 350, 300, 60});
    const UiElement card = image("Card", {120, 330, 400, 120}, ink);
    auto faults = check({panel, caption, card});
    EXPECT_TRUE(has(faults, Kind::Covered, "Caption", "Card")) << all(faults);

    UiElement hand = card;
    hand.passesOver = true;
    EXPECT_TRUE(check({panel, caption, hand}).empty());

    // Under a dialog's backdrop everything is out of play, overlaps included; the dialog's own
    // labels still count.
    UiElement backdrop = image("Backdrop", {0, 0, 1080, 1920}, {0, 0, 0, 0.7f});
    backdrop.coversBelow = true;
    faults = check({panel, caption, text("Clash", {200, 360, 300, 60}), backdrop,
                    image("Dialog", {200, 800, 680, 400}, ink),
                    text("Question", {250, 850, 400, 60}), text("Answer", {260, 870, 400, 60})});
    ASSERT_EQ(faults.size(), 1u) << all(faults);
    EXPECT_TRUE(has(faults, Kind::Overlap, "Answer", "Question"));
}

TEST(LayoutCheckTest, WhatShowsThroughTheBackdropOfAScreenOfItsOwnIsAGhost) {
    const UiElement caption = text("Caption", {150, 350, 300, 60});
    const UiElement title = text("Title", {150, 900, 400, 60});
    // A dialog's dim leaves the screen under it in view; an opaque backdrop hides it; one in
    // between stands for a screen of its own, and the caption is a ghost on it.
    for (const auto& [alpha, ghost] : std::vector<std::pair<float, bool>>{
             {0.6f, false}, {0.72f, false}, {0.82f, true}, {0.95f, true}, {1.0f, false}}) {
        UiElement backdrop = image("Pad", {0, 0, 1080, 1920}, {0, 0, 0, alpha});
        backdrop.coversBelow = true;
        const auto faults = check({panel, caption, backdrop, title});
        EXPECT_EQ(has(faults, Kind::ShowsThrough, "Caption", "Pad"), ghost) << alpha << all(faults);
        EXPECT_EQ(faults.size(), ghost ? 1u : 0u) << alpha << all(faults);
    }
}

TEST(LayoutCheckTest, ATextKeepsAGapFromTheControlsAndPicturesBesideIt) {
    // A 60-unit label: 18 units from a control, 6 from a picture.
    const UiElement name = text("Name", {200, 350, 300, 60}, white, 60);
    const UiElement icon = [] {
        UiElement e = image("Icon", {0, 0, 60, 60}, white);
        e.picture = true;
        return e;
    }();
    for (const auto& [controlGap, pictureGap, crowded] : std::vector<std::tuple<float, float, int>>{
             {30, 20, 0}, {10, 20, 1}, {30, 3, 1}, {5, 2, 2}}) {
        UiElement turn = button("Turn", {500 + controlGap, 340, 200, 80}, ink);
        UiElement picture = icon;
        picture.rect.x = 200 - pictureGap - 60;
        picture.rect.y = 350;
        const auto faults = check({panel, name, turn, picture});
        const auto count = std::count_if(faults.begin(), faults.end(), [](const LayoutFault& f) {
            return f.kind == Kind::Crowded;
        });
        EXPECT_EQ(count, crowded) << controlGap << "/" << pictureGap << all(faults);
    }
    // A label drawn on its button is no neighbour of it.
    UiElement label = text("TurnLabel", {520, 350, 160, 60}, white, 60);
    label.drawnOn = 0;
    EXPECT_TRUE(check({button("Turn", {500, 340, 200, 80}, ink), outlined(label)}).empty());
}

TEST(LayoutCheckTest, TextsStayInsideTheSafeAreaAndClearOfTheirPanelsEdges) {
    const SafeArea safe;
    // Under the status bar, beside a rounded corner, over the home bar.
    for (const Rect& r : std::vector<Rect>{{400, safe.top - 10, 200, 60},
                                           {safe.left - 5, 900, 200, 60},
                                           {400, 1920 - safe.bottom - 50, 200, 60}}) {
        const auto faults = check({outlined(text("Edge", r))});
        EXPECT_TRUE(has(faults, Kind::OutsideSafeArea, "Edge")) << r.x << "," << r.y;
    }
    EXPECT_TRUE(check({outlined(text("Inside", {safe.left, safe.top, 400, 60}))}).empty());

    // A label that touches the edge of its box, and one that keeps a margin.
    auto faults = check({panel, text("Tight", {102, 400, 300, 60})});
    EXPECT_TRUE(has(faults, Kind::OffPanel, "Tight", "Panel")) << all(faults);
    EXPECT_TRUE(check({panel, text("Roomy", {120, 400, 300, 60})}).empty());

    // On a card of its own across the panel's edge: an opaque card hides the edge, a
    // see-through one does not.
    const Rect across{620, 420, 200, 60};
    EXPECT_TRUE(
        check({panel, image("Card", {600, 400, 240, 100}, ink), text("Note", across)}).empty());
    faults = check({panel, image("Card", {600, 400, 240, 100}, {0, 0, 0, 0.8f}),
                    outlined(text("Note", across))});
    EXPECT_TRUE(has(faults, Kind::OffPanel, "Note", "Panel")) << all(faults);
}

TEST(LayoutCheckTest, EveryTextReadsAgainstTheWorstBackgroundItCanHave) {
    struct Case {
        const char* what;
        std::vector<UiElement> elements;
        bool readable;
    };
    const Rect label{150, 400, 300, 60};
    const std::vector<Case> cases{
        {"white straight over the scene", {text("T", label)}, false},
        {"an outline of its own", {outlined(text("T", label))}, true},
        {"an outline too thin for its size", {outlined(text("T", label, white, 120), 3)}, false},
        {"a dark opaque panel", {panel, text("T", label)}, true},
        {"white on a bright green button",
         {image("B", panel.rect, {0.2f, 0.72f, 0.32f, 1}), text("T", label)},
         false},
        {"gold on a half-dark panel over a bright scene",
         {image("P", panel.rect, {0, 0, 0, 0.5f}), text("T", label, gold)},
         false},
        {"gold on a nearly opaque dark panel",
         {image("P", panel.rect, {0.08f, 0.07f, 0.12f, 0.85f}), text("T", label, gold)},
         true},
        {"a panel under only half of the letters",
         {image("P", {100, 300, 200, 300}, ink), text("T", {320, 400, 300, 60})},
         false},
    };
    for (const Case& c : cases) {
        const auto faults = check(c.elements);
        EXPECT_EQ(has(faults, Kind::LowContrast, "T"), !c.readable) << c.what << all(faults);
    }
}

} // namespace
} // namespace brawn
