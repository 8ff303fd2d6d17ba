#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace brawn {

// Where the text sits inside its rectangle.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text label. With rich text on, the text may carry markup tags (colour, size, bold) that the
// front-end interprets rather than shows. An outline, drawn round every letter, keeps a label
// readable over whatever lies behind it. Every change of the text is reported to the trace
// with the object's name.
class Text final : public Graphic {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text);
    // In canvas units.
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment) { alignment_ = alignment; }
    bool richText() const { return richText_; }
    void setRichText(bool rich) { richText_ = rich; }
    // How far the outline reaches out from the letters, in canvas units; 0 draws none. Its
    // alpha is multiplied by the label's, so fading a label fades its outline too.
    float outlineWidth() const { return outlineWidth_; }
    Color outlineColor() const { return outlineColor_; }
    void setOutline(Color color, float width);

private:
    std::string text_;
    int fontSize_ = 40;
    TextAlignment alignment_ = TextAlignment::MiddleCenter;
    bool richText_ = true;
    float outlineWidth_ = 0;
    Color outlineColor_ = Color::black();
};

} // namespace brawn
