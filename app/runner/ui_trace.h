#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace brawn {
class TextMeasure;
class UiSystem;
struct UiSnapshot;
} // namespace brawn

namespace brawn::app {

// The fields of a `ui` trace line: every visible element, back to front, with its name, kind,
// rectangle [x, y, width, height] in the reference frame (y down from the top), text, colours
// ("#rrggbbaa") and what it is declared to do to the others.
nlohmann::json uiTraceFields(const UiSnapshot& snapshot);

// Writes a `ui` line for what the screens show now.
void traceUi(UiSystem& ui, const TextMeasure* measure);

// Measures labels with the typeface the screens are drawn in, or null in a build without the
// front-end or on a machine without the font (texts then count as filling their rectangles).
std::unique_ptr<TextMeasure> screenTextMeasure();

} // namespace brawn::app
