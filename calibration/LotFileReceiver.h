#pragma once
// The windows that ask the lot-file list for a lot take the chosen file's lot through this
// interface. The list finds its owner by window id and hands it a copy that lives only for the
// call, so a receiver copies what it keeps. The calibrator lot window takes calibrator lots and
// the quality-control lot editor takes quality-control lots; each overrides the one it takes.

struct CalibratorLot;
struct QcTarget;

class LotFileReceiver {
public:
    virtual ~LotFileReceiver() = default;

    virtual void LoadCalibratorLotFromFile(const CalibratorLot&) {}
    virtual void LoadQcLotFromFile(const QcTarget&) {}
};
