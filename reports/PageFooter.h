#pragma once
// The page footer of the paged reports: "PAGES : n / m" in a frame along the bottom of the page.

#include <cstdint>

#include "forms/FieldDescriptor.h"

inline constexpr unsigned PAGE_FOOTER_TEXT_SIZE = 30;

// The footer text of the page being built; each page formats it before it adds its footer.
extern char16_t PageFooterText[PAGE_FOOTER_TEXT_SIZE];

// The footer of the landscape pages: a frame at cell (2, 57) of 122 x 3 cells and the text at
// cell (106, 58). No rectangle of its own: the form lies at the page origin.
extern FieldDescriptor LandscapeFooterTable[];

// The footer of the portrait pages: a frame at pixel (5, 723), 470 x 21, and the text at pixel
// (359, 730). Its terminator gives the frame's rectangle; the pages add it over the page rectangle.
extern FieldDescriptor PortraitFooterTable[];

// Fills PageFooterText from the "PAGES : %u / %u" text of the current language, cut to the
// footer's size.
void FormatPageFooter(std::uint32_t page, std::uint32_t pageCount);
