#pragma once
// Kit type codes and style bits of the controls, beside the core's codes.

#include <cstdint>

enum : uint16_t {
    TYPE_BITMAP_BUTTON = 102,
    TYPE_ML_TEXT_BUTTON = 103,
    TYPE_RADIO_BUTTON = 104,
    TYPE_CHECK_BOX = 105,
    TYPE_PROMPT = 106,
    TYPE_GROUP = 107,
    TYPE_TITLE = 108,
    TYPE_SLIDER = 110,
    TYPE_PROGRESS_BAR = 111,
    TYPE_VSCROLL = 112,
    TYPE_HSCROLL = 113,
    TYPE_LIST = 114,
    TYPE_COMBO_BOX = 115,
    TYPE_EDIT_FIELD = 116,
    TYPE_TEXT_BOX = 117,
    TYPE_EDIT_BOX = 118,
    TYPE_MULTI_LINE_CHART = 120,
};

// Chart flags: with CHART_PIXEL_X the x values are pixel offsets from the plot's left edge, so a
// chart may place a point every 4 pixels whatever its x range.
enum : uint32_t { CHART_PIXEL_X = 0x0010 };

// Line styles of a chart.
enum : uint8_t { CHART_LINE_SOLID = 0, CHART_LINE_DOTTED = 1 };
