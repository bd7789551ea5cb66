/*
 * Names entries of the text catalogue as int16_t, the type that the box functions and the
 * descriptor rows take for a text. The constants stand in ascending order of their numbers, which
 * makes a number used twice easy to spot.
 */
#pragma once
// The message ids that the results-archive screens (archive list, stored result page, results
// by date) name, in one place.

#include <cstdint>

#include "texts/TextIds.h"

inline constexpr int16_t TEXT_ALL = 33;
inline constexpr int16_t TEXT_DELETE = 76;
inline constexpr int16_t TEXT_NEXT_RESULT = 124;
inline constexpr int16_t TEXT_PREVIOUS_RESULT = 126;
inline constexpr int16_t TEXT_SELECTION = 164;
inline constexpr int16_t TEXT_VIEW = 179;
inline constexpr int16_t TEXT_DEL_DAY = 521;
// Asked at technician level; AskSaveResults takes TEXT_MOVE_RESULTS_QUESTION for the others.
inline constexpr int16_t TEXT_COPY_RESULTS_QUESTION = 560;
inline constexpr int16_t TEXT_DAY = 567;
inline constexpr int16_t TEXT_FROM = 592;
inline constexpr int16_t TEXT_INTERNAL_MEMORY = 605;
inline constexpr int16_t TEXT_MASS_STORAGE = 622;
inline constexpr int16_t TEXT_MONTH = 625;
inline constexpr int16_t TEXT_MOVE_RESULTS_QUESTION = 626;
inline constexpr int16_t TEXT_NOT_AVAILABLE_EXTERNAL = 632;
inline constexpr int16_t TEXT_NO_RESULT = 634;
inline constexpr int16_t TEXT_NB_PAGES = 643;
inline constexpr int16_t TEXT_SEQ = 735;
inline constexpr int16_t TEXT_NUM = 742;
inline constexpr int16_t TEXT_TO = 766;
inline constexpr int16_t TEXT_YEAR = 827;
