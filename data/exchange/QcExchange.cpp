/*
 * Writes and reads a quality-control lot as text lines. The two block functions serve both
 * directions: the stream's Writing() decides whether a codec call puts a line out or looks it up,
 * so both sides share keys and field order. WriteQcFile strings the blocks together and closes
 * with the CRC line. ReadQcFile checks the CRC first, then the header, and fills a private lot
 * that reaches the caller after the last check has passed.
 */
#include "data/exchange/QcExchange.h"

#include <cstring>
#include <string>
#include <memory>

#include "data/ErrorCatalogue.h"
#include "data/Globals.h"
#include "data/Units.h"
#include "data/exchange/ExchangeCheck.h"
#include "data/exchange/ExchangeText.h"
#include "data/exchange/FieldCodec.h"
#include "data/exchange/ParamLine.h"

// Heading and record defaults differ by direction; the codec calls after them are common, so a key
// changed there changes for writer and reader alike.
std::size_t QcTargetBlock(QcTarget* target, ExchangeStream* io, std::int8_t unit, std::uint32_t research) {
    if (target == nullptr || io == nullptr) return 0;
    // Length on entry, so that the return value counts this block's bytes and not what the stream
    // already held.
    std::size_t start = io->Length;
    // Read from this block's own lines only.
    std::string block = io->Writing() ? std::string() : BoundedBlock(io->Text);
    // The reading stream runs over block's characters, so block must live as long as s.
    ExchangeStream bounded = ExchangeStream::ForReading(block.c_str());
    ExchangeStream& s = io->Writing() ? *io : bounded;
    if (s.Writing()) {
        AppendText(s, "TARGET");
        AppendLineEnd(s);
        CodecUnit(s, unit);
    } else {
        // Clearing comes first, as it would wipe the defaults set below; the codecs run last, over
        // those defaults.
        std::memset(target, 0, sizeof *target);
        target->Date = ClockCopy;
        std::memcpy(target->Operator, Instrument.Operator, sizeof target->Operator);
        // Ends the copied name after at most ten characters, whatever the source held.
        target->Operator[10] = 0;
        target->Level = 'N';
        // Must come before the parameter loop, which converts with unit.
        CodecUnit(s, unit);
    }
    CodecText(s, "LOT;", target->Lot);
    CodecDate(s, "LOT DATE;", target->Date);
    // Date and time are two lines but fill the same stamp.
    CodecTime(s, "LOT TIME;", target->Date);
    CodecChar(s, "LEVEL;", target->Level);
    CodecDate(s, "EXPIRY DATE;", target->Expiry);
    CodecText(s, "OPERATOR;", target->Operator);
    // A lot has no measured value, so target and limit travel in the first two limit slots; both
    // calls must keep the same slots.
    for (unsigned p = 0; p < MODEL_PARAM_COUNT; ++p) {
        if (s.Writing()) {
            AppendParamLine(s, p, nullptr, &target->Target[p], &target->Limit[p], nullptr, nullptr, unit, research);
        } else {
            ReadParamLine(s.Text, p, nullptr, &target->Target[p], &target->Limit[p], nullptr, nullptr, unit);
        }
    }
    return s.Writing() ? s.Length - start : 0;
}

std::size_t QcItemBlock(QcItem* item, unsigned index, ExchangeStream* io, std::int8_t unit, std::uint32_t research) {
    if (item == nullptr || io == nullptr) return 0;
    std::size_t start = io->Length;
    // Read from this block's own lines only.
    std::string block = io->Writing() ? std::string() : BoundedBlock(io->Text);
    ExchangeStream bounded = ExchangeStream::ForReading(block.c_str());
    ExchangeStream& s = io->Writing() ? *io : bounded;
    if (s.Writing()) {
        AppendText(s, "RESULT");
        AppendLineEnd(s);
        CodecUnit(s, unit);
        AppendText(s, "MODE;QC");
        AppendLineEnd(s);
        // Numbered by position in the lot, so left-out runs leave gaps: with run 2 of 3 excluded
        // the file holds SEQ;1 and SEQ;3. Reading ignores this line.
        AppendFormat(s, "SEQ;%u", index + 1);
        AppendLineEnd(s);
    } else {
        std::memset(item, 0, sizeof *item);
        CodecUnit(s, unit);
    }
    CodecDate(s, "DATE;", item->Head.Date);
    CodecTime(s, "TIME;", item->Head.Date);
    if (s.Writing()) {
        AppendText(s, "TEST;LMG");
        AppendLineEnd(s);
    }
    CodecText(s, "OPERATOR;", item->Head.Operator);
    for (unsigned p = 0; p < MODEL_PARAM_COUNT; ++p) {
        if (s.Writing()) {
            AppendParamLine(s, p, &item->Values[p], nullptr, nullptr, nullptr, nullptr, unit, research);
        } else {
            ReadParamLine(s.Text, p, &item->Values[p], nullptr, nullptr, nullptr, nullptr, unit);
        }
    }
    return s.Writing() ? s.Length - start : 0;
}

std::size_t WriteQcFile(char* buffer, std::size_t capacity, const QcFile& file) {
    ExchangeStream out = ExchangeStream::ForWriting(buffer, capacity);
    std::uint32_t research = SetupData.Ident.Ruo;
    WriteFileHeader(out);
    AppendText(out, "QC");
    AppendLineEnd(out);
    // The block takes a record it may change, so the const lot is written from copies.
    QcTarget target = file.Target;
    QcTargetBlock(&target, &out, UNIT_STANDARD, research);
    unsigned count = file.Count <= MAX_QC_RESULTS ? file.Count : MAX_QC_RESULTS;
    // The count line precedes the runs, so they are counted beforehand with the same test the
    // writing loop uses.
    std::int32_t included = 0;
    for (unsigned i = 0; i < count; ++i) {
        if (file.Items[i].Head.Included == 1) ++included;
    }
    CodecInteger(out, "ITEM_QC;", included);
    for (unsigned i = 0; i < count; ++i) {
        if (file.Items[i].Head.Included != 1) continue;
        QcItem item = file.Items[i];
        QcItemBlock(&item, i, &out, UNIT_STANDARD, research);
    }
    // Comes last because it covers everything written before it.
    WriteCrcLine(out);
    return out.Result();
}

unsigned ReadQcFile(QcFile* file, const char* text) {
    if (file == nullptr) return NO_MEM;
    if (text == nullptr) return ERR_BAD_FORMAT;
    // Read into a copy, so that a refused file leaves the caller's lot as it was.
    auto read = std::make_unique<QcFile>();
    std::memset(read.get(), 0, sizeof *read);
    // Checked before anything is parsed, so a damaged text gives ERR_CRC even when its header is
    // wrong too.
    if (VerifyCrcLine(CRC_KEY, text) != 1) return ERR_CRC;
    if (CheckFileHeader(text) != 1) return ERR_BAD_FORMAT;
    const char* qc = FindKey(text, "QC", 0, 1);
    if (qc == nullptr) return ERR_BAD_FORMAT;
    ExchangeStream in = ExchangeStream::ForReading(qc);
    QcTargetBlock(&read->Target, &in, UNIT_STANDARD, SetupData.Ident.Ruo);
    // Starts below zero so that a count left unset fails the range check, which also keeps the
    // index into Items in bounds.
    std::int32_t count = -1;
    if (CodecInteger(in, "ITEM_QC;", count) == nullptr) return ERR_BAD_FORMAT;
    if (count < 0 || count > static_cast<std::int32_t>(MAX_QC_RESULTS)) return ERR_BAD_FORMAT;
    const char* position = FindKey(qc, "ITEM_QC;", 0, 1);
    for (std::int32_t i = 0; i < count; ++i) {
        const char* result = FindKey(position, "RESULT", 0, 1);
        if (result == nullptr) return ERR_BAD_FORMAT;
        // One character on, or the next search would find this same RESULT again.
        position = result + 1;
        ExchangeStream run = ExchangeStream::ForReading(result + std::strlen("RESULT"));
        QcItem& item = read->Items[i];
        QcItemBlock(&item, static_cast<unsigned>(i), &run, UNIT_STANDARD, SetupData.Ident.Ruo);
        // Set after the block, which zeroes the item. Only included runs are ever written, so each
        // one read counts as included.
        item.Head.Flags = 7;
        item.Head.Included = 1;
    }
    read->Count = static_cast<std::uint8_t>(count);
    std::memcpy(file, read.get(), sizeof *file);
    return OK;
}
