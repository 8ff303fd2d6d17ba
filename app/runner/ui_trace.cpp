/*
 * Turns a snapshot of the screens into the JSON fields of a trace line. traceUi() takes the
 * snapshot and emits it, while screenTextMeasure() supplies the optional font measure the snapshot
 * is taken with.
 */
#include "app/runner/ui_trace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <exception>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/ui/text_measure.h"
#include "platform/ui/ui_snapshot.h"

#ifdef BRAWN_HAS_FRONTEND
#include "frontend/ui/font_text_measure.h"
#include "frontend/ui/screen_font.h"
#endif

namespace brawn::app {

namespace {

// Channels are clamped to 0..1 before scaling, so each takes exactly two digits: 0.5 gives 127.5,
// rounded to 128, or "80". The buffer holds '#', eight digits and the closing zero.
std::string hex(Color c) {
    const auto byte = [](float v) {
        return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    std::array<char, 10> out{};
    std::snprintf(out.data(), out.size(), "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b),
                  byte(c.a));
    return out.data();
}

nlohmann::json rect(const Rect& r) {
    const auto tenth = [](float v) { return std::round(v * 10.0f) / 10.0f; };
    return {tenth(r.x), tenth(r.y), tenth(r.width), tenth(r.height)};
}

const char* kindName(UiElement::Kind kind) {
    switch (kind) {
    case UiElement::Kind::Text:
        return "text";
    case UiElement::Kind::Button:
        return "button";
    case UiElement::Kind::Image:
        break;
    }
    // Images end up here, as would a value outside the enum.
    return "image";
}

} // namespace

nlohmann::json uiTraceFields(const UiSnapshot& snapshot) {
    nlohmann::json elements = nlohmann::json::array();
    for (const UiElement& e : snapshot.elements) {
        nlohmann::json j;
        j["name"] = e.name;
        j["kind"] = kindName(e.kind);
        j["rect"] = rect(e.rect);
        j["color"] = hex(e.color);
        if (e.kind == UiElement::Kind::Text) {
            j["text"] = e.text;
            j["ink"] = rect(e.ink);
            j["size"] = e.fontSize;
            nlohmann::json colors = nlohmann::json::array();
            for (Color c : e.inkColors) {
                colors.push_back(hex(c));
            }
            j["inkColors"] = colors;
            // Without an outline both keys are left out, so a reader must not expect them on every
            // text.
            if (e.outlineWidth > 0) {
                j["outline"] = hex(e.outlineColor);
                j["outlineWidth"] = e.outlineWidth;
            }
        }
        if (e.kind == UiElement::Kind::Button) {
            j["interactable"] = e.interactable;
        }
        // This flag and the two below are written only when true; a missing key means false.
        if (e.picture) {
            j["picture"] = true;
        }
        // drawnOn is an index into the same snapshot's elements, negative for none. The line
        // carries that element's name instead of the index.
        if (e.drawnOn >= 0) {
            j["on"] = snapshot.elements[static_cast<std::size_t>(e.drawnOn)].name;
        }
        if (e.coversBelow) {
            j["coversBelow"] = true;
        }
        if (e.passesOver) {
            j["passesOver"] = true;
        }
        elements.push_back(std::move(j));
    }
    // The outer braces make an object, because each pair starts with a string; the two frame
    // numbers make an array.
    return {{"size", {snapshot.frame.x, snapshot.frame.y}}, {"elements", std::move(elements)}};
}

void traceUi(UiSystem& ui, const TextMeasure* measure) {
    // Tested first, so no snapshot is taken while tracing is off.
    if (Trace::enabled()) {
        Trace::emit("ui", uiTraceFields(takeUiSnapshot(ui, measure)));
    }
}

std::unique_ptr<TextMeasure> screenTextMeasure() {
#ifdef BRAWN_HAS_FRONTEND
    try {
        return std::make_unique<frontend::FontTextMeasure>(frontend::screenFontFile);
    } catch (const std::exception& e) {
        // A font that fails to load costs only a warning; the caller gets null and the dump goes
        // on without a measure.
        Log::warning(std::string("the screens' font cannot be measured: ") + e.what());
    }
#endif
    return nullptr;
}

} // namespace brawn::app
