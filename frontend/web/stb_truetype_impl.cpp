// The desktop links Debian's stb library; the page has none, so it builds the font rasteriser
// from the same header here.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
