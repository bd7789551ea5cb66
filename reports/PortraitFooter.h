#pragma once
// The footer of the portrait pages: a frame along the bottom of the page with the page count.

#include <cstdint>

#include "forms/FieldDescriptor.h"

// A frame at pixel (5, 723), 470 x 21, and the footer text at pixel (359, 730).
extern FieldDescriptor PortraitFooterTable[];

// The footer text the table shows: "PAGES : %u / %u" with the page and the page count, at most
// 30 characters. Each page formats it just before it adds its footer form.
const char16_t* FormatPortraitFooter(std::uint32_t page, std::uint32_t pageCount);

// The text as formatted last.
const char16_t* PortraitFooterText();
