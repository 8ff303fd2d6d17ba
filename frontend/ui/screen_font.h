#pragma once

namespace brawn::frontend {

// The typeface the screens are drawn in: Debian's DejaVu Sans Bold (package fonts-dejavu-core).
inline constexpr const char* screenFontFile =
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

} // namespace brawn::frontend
