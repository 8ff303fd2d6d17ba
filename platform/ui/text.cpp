/*
 * Drops an unchanged text before it reaches the trace, and keeps the outline width from going
 * below zero.
 */
#include "platform/ui/text.h"

#include <nlohmann/json.hpp>

#include "platform/core/scene_object.h"
#include "platform/core/trace.h"

namespace brawn {

void Text::setText(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    if (Trace::enabled()) {
        Trace::emit("text", {{"object", object().name()}, {"text", text_}});
    }
}

void Text::setOutline(Color color, float width) {
    outlineColor_ = color;
    // NaN fails the comparison and becomes 0 too.
    outlineWidth_ = width > 0 ? width : 0;
}

} // namespace brawn
