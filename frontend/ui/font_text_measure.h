#pragma once

#include <filesystem>

#include "frontend/ui/font.h"
#include "platform/ui/text_measure.h"

namespace brawn::frontend {

// Measures labels as the screens draw them: the same typeface, rich text and line breaking as
// the UI painter, and the ink of each letter.
class FontTextMeasure final : public TextMeasure {
public:
    // Throws std::runtime_error naming the file when it is not a font.
    explicit FontTextMeasure(const std::filesystem::path& fontFile);

    TextInk measure(const Text& text, const Rect& rect, Color color) const override;

private:
    Font font_;
};

} // namespace brawn::frontend
