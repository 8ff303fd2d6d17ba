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
// front-end interprets rather than shows. Every change of the text is reported to the trace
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

private:
    std::string text_;
    int fontSize_ = 40;
    TextAlignment alignment_ = TextAlignment::MiddleCenter;
    bool richText_ = true;
};

} // namespace brawn
