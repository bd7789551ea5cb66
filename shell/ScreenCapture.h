#pragma once
// The Print Screen capture: the whole screen as an 8-bit bitmap file named after the front
// window, in the folder of the current language, reported in a kit message box.

#include <optional>
#include <string>
#include <string_view>

class PegPresentationManager;

// How a capture ended.
enum class CaptureOutcome {
    NoImage,     // the screen could not be turned into a bitmap: nothing shown
    NoWindow,    // no window is open: nothing shown
    NoName,      // the front window has no name: "Windows with no ID" shown
    NotWritten,  // the folder or the file could not be made: nothing shown
    Written,     // the file is complete: "Bitmap created" shown
    BoxOpen,     // a capture's box is still open: no new capture starts
};

// The name of the front window as the capture uses it, in the current language: the current
// screen's name for the navigation bar, pop-up and prompt names joined to it, "PRINT_" before it
// for the print preview. Nothing when the window has no name.
std::optional<std::u16string> CaptureWindowName(const PegPresentationManager& manager);

// The file name (without ".bmp") for a window name: its UTF-8 text with '/', '\', control
// characters and ".." replaced by '_', so that the file never leaves its folder.
std::string CaptureFileStem(std::u16string_view windowName);

// "Bitmaps_N", N the current language.
std::string CaptureFolder();

// Writes the capture through the kit's host and shows its message box (a modal run). While that
// box is open a further Print Screen starts nothing: each would nest one more modal run, holding
// one more picture, until the stack gave out.
CaptureOutcome CaptureScreenToFile();
