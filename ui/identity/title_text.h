// The banner's title, typed once: Label2 shows it, the share link sends it, and layout/make_title_font.py
// reads it from this file to cut the title's font down to its characters.
#pragma once

#include "ui/identity/release_text.h"

namespace quillomat::layout {

inline constexpr char kTitleText[] = QUILLOMAT_PRODUCT_NAME "   油气单位换算器";

} // namespace quillomat::layout
