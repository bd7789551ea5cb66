/*
 * Writes the two logs as tables of ';'-separated fields. Both exports open a write stream over the
 * caller's buffer, put the file header and the title line first and then append record by record
 * without checking single results. A piece that does not fit marks the stream, and Result then
 * gives 0 for the whole export. A null record array yields the header and titles alone.
 */
#include "data/exchange/LogExport.h"

#include <initializer_list>

#include "data/ErrorCatalogue.h"
#include "data/exchange/ExchangeCheck.h"
#include "data/exchange/ExchangeStream.h"

namespace {

void WriteDate(ExchangeStream& out, const DateStamp& d) {
    // The closing ';' is part of the piece, so the next field can follow directly. The year comes
    // first here, unlike in CodecDate: 5 March 2024 gives "2024/03/05;".
    AppendFormat(out, "%04d/%02d/%02d;", 2000 + d.Year, d.Month, d.Day);
}

}  // namespace

std::size_t ExportErrorLog(char* buffer, std::size_t capacity, const ErrorLogRecord* records, std::size_t count) {
    ExchangeStream out = ExchangeStream::ForWriting(buffer, capacity);
    WriteFileHeader(out);
    AppendText(out, "LINE;DATE;TIME;ERROR;MESSAGE;PROCESS;ACCESS");
    AppendLineEnd(out);
    for (std::size_t i = 0; records != nullptr && i < count; ++i) {
        const ErrorLogRecord& r = records[i];
        // Lines are numbered from 1 and padded to three digits: the seventh record gives "007;",
        // and from 1000 on the number simply grows wider.
        AppendFormat(out, "%03zu;", i + 1);
        WriteDate(out, r.Date);
        AppendFormat(out, "%02d:%02d;%04d;", r.Date.Hour, r.Date.Minute, r.Code);
        // Code 1 shows the record's own system code in hexadecimal in the message column, in place
        // of a catalogue name.
        if (r.Code == 1) {
            AppendFormat(out, "SYSTEM: 0x%x", static_cast<unsigned>(r.SystemCode));
        } else {
            // A code from outside the catalogue leaves its name empty rather than reading past it.
            const char* name = ErrorName(r.Code);
            AppendFieldText(out, name, 80);
        }
        AppendText(out, ";");
        AppendFieldText(out, r.TaskName, sizeof r.TaskName);
        AppendText(out, ";");
        AppendFieldText(out, r.OriginName, sizeof r.OriginName);
        AppendLineEnd(out);
    }
    return out.Result();
}

std::size_t ExportDailyLog(char* buffer, std::size_t capacity, const DailyLogRecord* records, std::size_t count) {
    ExchangeStream out = ExchangeStream::ForWriting(buffer, capacity);
    WriteFileHeader(out);
    AppendText(out, "LINE;DATE;BIO;TEC;STC;INT;SUP;SUF;SDN;DIL;LYS;CLN;ACN;BLH;CAL;QC;DEL;NUM.");
    AppendLineEnd(out);
    for (std::size_t i = 0; records != nullptr && i < count; ++i) {
        const DailyLogRecord& r = records[i];
        AppendFormat(out, "%03zu;", i + 1);
        WriteDate(out, r.Date);
        // The order must match the titles from BIO to DEL, since the columns are told apart by
        // position alone.
        for (std::uint32_t counter :
             {r.Bio, r.Tec, r.Stc, r.Int, r.Sup, r.Suf, r.Sdn, r.Dil, r.Lys, r.Cln, r.Acn, r.Blh, r.Cal, r.Qc, r.Del}) {
            AppendText(out, counter == 1 ? "1;" : "0;");
        }
        AppendFormat(out, "%d", r.Num);
        AppendLineEnd(out);
    }
    return out.Result();
}
