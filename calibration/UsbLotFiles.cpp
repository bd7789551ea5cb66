/*
 * Generates a made-up drive listing into three global arrays that share one row index: entry i of
 * the list belongs to calibrator lot i and quality-control lot i. The names are written first,
 * because each lot takes its lot number from the name in its row. Rows without a name still get
 * dates, targets and limits, but a blank lot number. Each fill overwrites the arrays in place, so
 * a lot that must outlast the next fill has to be copied.
 */
#include "calibration/UsbLotFiles.h"

#include <cstdint>
#include <iterator>

#include "data/ParamValue.h"
#include "data/WideText.h"

UsbFileEntry UsbFileList[USB_FILE_CAPACITY] = {};
CalibratorLot UsbCalibratorLots[USB_FILE_ROWS] = {};
QcTarget UsbQcLots[USB_FILE_ROWS] = {};

namespace {

constexpr const char* NamedFiles[] = {"ABC123", "ZER456", "458JFD",  "CBR488",  "WXC789", "ABC128",
                                      "ZXR456", "BHAFD",  "CJJT288", "C2C3789", "KKDF88", "MBK785"};
constexpr std::size_t LONE_FILE_ROW = 20;
constexpr const char* LoneFileName = "MBK3781";
constexpr char LoneFileLevel = 'L';
constexpr char Levels[] = {'H', 'N', 'L'};

void CopyName(UsbFileEntry& entry, const char* name, char level) {
    CopyNarrow(entry.Name, name);
    entry.Level[0] = level;
    entry.Level[1] = 0;
}

// The lot dates count down and the expiries up from the row number in bytes, so that far rows
// wrap below 0 and above 255 as the instrument's own list does.
void GeneratedDates(DateStamp& date, DateStamp& expiry, std::size_t row) {
    // Row 10 gives a lot year of 9 - 10 = -1, which the byte stores as 255, so these bytes need
    // not form a calendar date.
    const auto i = static_cast<std::uint8_t>(row);
    date = DateStamp{};
    date.Day = static_cast<std::uint8_t>(18 - i);
    date.Month = static_cast<std::uint8_t>(12 - i);
    date.Year = static_cast<std::uint8_t>(9 - i);
    expiry = DateStamp{};
    expiry.Day = static_cast<std::uint8_t>(i + 12);
    expiry.Month = static_cast<std::uint8_t>(i + 6);
    expiry.Year = static_cast<std::uint8_t>(i + 9);
}

}  // namespace

void FillUsbFileLists() {
    for (UsbFileEntry& entry : UsbFileList) entry = UsbFileEntry{};
    // The level letters repeat every three rows: row 0 is H, row 1 N, row 2 L and row 3 H again.
    for (std::size_t i = 0; i < std::size(NamedFiles); ++i) CopyName(UsbFileList[i], NamedFiles[i], Levels[i % 3]);
    // This leaves rows 12 to 19 blank between the named block and the single file.
    CopyName(UsbFileList[LONE_FILE_ROW], LoneFileName, LoneFileLevel);

    for (std::size_t i = 0; i < USB_FILE_ROWS; ++i) {
        // The integer division makes k rise once in ten rows, while row rises with each. Row 25
        // has k = 2, so its WBC target is 11.5, its PLT target 375 + 250 = 625 and its PLT limit
        // 50.
        const auto k = static_cast<float>(i / 10);
        const auto row = static_cast<float>(i);

        CalibratorLot& cali = UsbCalibratorLots[i];
        cali = CalibratorLot{};
        // A name of up to 12 characters fills the 8 of the lot number and its terminator, never more.
        CopyWide(cali.Lot, UsbFileList[i].Name);
        GeneratedDates(cali.Date, cali.Expiry, i);
        const float caliTargets[] = {9.5f + k, 4.25f + k, 16.5f + k, 46.9f + k, 375.0f + 10.0f * row};
        const float caliLimits[] = {1.0f + k, 0.24f + k, 0.5f + k, 2.1f + k, 25.0f + row};
        // The parameter number indexes the five-element lists directly, so their order must follow
        // PARAM_WBC to PARAM_PLT, counted from 0.
        for (unsigned p = PARAM_WBC; p <= PARAM_PLT; ++p) {
            cali.Target[p] = caliTargets[p];
            cali.Limit[p] = caliLimits[p];
        }

        QcTarget& qc = UsbQcLots[i];
        qc = QcTarget{};
        CopyWide(qc.Lot, UsbFileList[i].Name);
        GeneratedDates(qc.Date, qc.Expiry, i);
        // The QC lot files carry no haematocrit.
        const float qcTargets[] = {8.5f + k, 3.82f + k, 18.7f + k, 0.0f, 387.0f + 10.0f * row};
        const float qcLimits[] = {1.4f + k, 0.15f + k, 0.6f + k, 0.0f, 28.0f + row};
        for (unsigned p = PARAM_WBC; p <= PARAM_PLT; ++p) {
            qc.Target[p] = qcTargets[p];
            qc.Limit[p] = qcLimits[p];
        }
        qc.Target[PARAM_MCV] = 45.6f + k;
        qc.Limit[PARAM_MCV] = 3.2f + k;
    }
}
