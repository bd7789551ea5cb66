#pragma once
// The message ids that the results-archive screens (archive list, stored result page, results
// by date) name, in one place.

#include <cstdint>

inline constexpr int16_t TEXT_ALL = 33;
inline constexpr int16_t TEXT_DELETE = 76;
inline constexpr int16_t TEXT_EXIT = 97;
inline constexpr int16_t TEXT_NEXT_RESULT = 124;
inline constexpr int16_t TEXT_PREVIOUS_RESULT = 126;
inline constexpr int16_t TEXT_PRINT = 140;
inline constexpr int16_t TEXT_RESULT = 157;
inline constexpr int16_t TEXT_SAVE = 162;
inline constexpr int16_t TEXT_SELECTION = 164;
inline constexpr int16_t TEXT_SEND = 165;
inline constexpr int16_t TEXT_VIEW = 179;
inline constexpr int16_t TEXT_DATE = 188;
inline constexpr int16_t TEXT_ID = 354;
inline constexpr int16_t TEXT_PID = 443;
inline constexpr int16_t TEXT_SID = 497;
inline constexpr int16_t TEXT_DEL_DAY = 521;
inline constexpr int16_t TEXT_SCANNING_MONTH = 523;
inline constexpr int16_t TEXT_PRINTING_PAGE = 524;
inline constexpr int16_t TEXT_READING_RESULT = 525;
inline constexpr int16_t TEXT_SAVING_RESULT = 526;
inline constexpr int16_t TEXT_SCANNING_DAY = 527;
inline constexpr int16_t TEXT_SENDING_RESULT = 528;
inline constexpr int16_t TEXT_COPY_RESULTS_QUESTION = 560;
inline constexpr int16_t TEXT_DAY = 567;
inline constexpr int16_t TEXT_DELETE_ALL_QUESTION = 569;
inline constexpr int16_t TEXT_DELETE_RANGE_QUESTION = 572;
inline constexpr int16_t TEXT_NOT_COHERENT = 584;
inline constexpr int16_t TEXT_FROM = 592;
inline constexpr int16_t TEXT_INTERNAL_MEMORY = 605;
inline constexpr int16_t TEXT_MASS_STORAGE = 622;
inline constexpr int16_t TEXT_MONTH = 625;
inline constexpr int16_t TEXT_MOVE_RESULTS_QUESTION = 626;
inline constexpr int16_t TEXT_ONE_RESULT_SELECTED = 630;
inline constexpr int16_t TEXT_NOT_AVAILABLE_EXTERNAL = 632;
inline constexpr int16_t TEXT_NO_RESULT = 634;
inline constexpr int16_t TEXT_NB_PAGES = 643;
inline constexpr int16_t TEXT_SEQ = 735;
inline constexpr int16_t TEXT_NUM = 742;
inline constexpr int16_t TEXT_TO = 766;
inline constexpr int16_t TEXT_YEAR = 827;
