#include "reports/PageFooter.h"

#include <cstdio>

#include "forms/DrawableText.h"
#include "reports/PageHeader.h"
#include "resources/FontTable.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

char16_t PageFooterText[PAGE_FOOTER_TEXT_SIZE] = {};

FieldDescriptor LandscapeFooterTable[] = {
    Group(Cell(2, 57), 122, 3).ValueFont(PAGE_VALUE_FONT),
    EndGroup(),
    Value(Cell(106, 58), {FIELD_AT(FIELD_TEXT, VALUE_TEXT, PageFooterText)}, "20s").Length(20).Font(PAGE_VALUE_FONT),
    FormEnd(0, 0, 0, 0),
};

FieldDescriptor PortraitFooterTable[] = {
    Group(Pixel(5, 723), 470, 21).ValueFont(PAGE_VALUE_FONT),
    EndGroup(),
    Value(Pixel(359, 730), {FIELD_AT(FIELD_TEXT, VALUE_TEXT, PageFooterText)}, "20s").Length(20).Font(PAGE_VALUE_FONT),
    // The frame's rectangle, in pixels.
    FieldRow(FormEnd(5, 723, 470, 21)).Flags(FLAG_PIXELS),
};

void FormatPageFooter(std::uint32_t page, std::uint32_t pageCount) {
    // The two numbers go into the catalogue text in place of its "%u" marks; the text itself is
    // never handed to a formatter, so a translation cannot ask for arguments that are not there.
    // The footer is drawn in the 8-pixel pages (font 3), which hold no ideographs.
    const char16_t* pattern = TextForFont(TEXT_PAGE_COUNT, FontTable[3].font);
    if (pattern == nullptr || pattern[0] == 0) pattern = u"PAGES : %u / %u";
    const std::uint32_t numbers[2] = {page, pageCount};
    unsigned used = 0;
    std::size_t out = 0;
    auto put = [&](char16_t c) {
        if (out + 1 < PAGE_FOOTER_TEXT_SIZE) PageFooterText[out++] = c;
    };
    for (std::size_t i = 0; pattern[i] != 0; ++i) {
        if (pattern[i] == u'%' && pattern[i + 1] == u'u' && used < 2) {
            char digits[16];
            std::snprintf(digits, sizeof digits, "%u", static_cast<unsigned>(numbers[used++]));
            for (const char* d = digits; *d != 0; ++d) put(static_cast<char16_t>(*d));
            ++i;
        } else {
            put(pattern[i]);
        }
    }
    PageFooterText[out] = 0;
}
