/*
 * Compares the bitmap captures of a run with stored 1-bit pictures, or replaces those pictures
 * with the captures. Both routes list the captures, decode each into a MonoPicture and map its
 * relative path to a reference path by swapping the extension. The comparison then walks the
 * reference folder too, so that references left without a capture are reported. The decoders check
 * sizes before they index, and the encoder and decoder of the PBM format must agree on row padding
 * and bit order.
 */
#include "host/ReferenceCaptures.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>

#include "kit/PegBitmapFile.h"

namespace fs = std::filesystem;

namespace {

// Reads little-endian values with no bounds check, so callers must have checked the size first.
uint32_t Get16(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) { return Get16(b, at) | (Get16(b, at + 2) << 16); }

bool ReadFile(const fs::path& path, std::vector<uint8_t>& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

// The captures under the folder, as paths relative to it, in a stable order.
std::vector<fs::path> Captures(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code error;
    // The error-code overloads turn a folder that cannot be opened into an empty list instead of
    // an exception.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // Difference pictures of an earlier run lie beside the captures as .bmp files and would
        // otherwise be compared as captures themselves.
        if (it->is_regular_file() && it->path().extension() == ".bmp" &&
            it->path().filename().string().find(".diff.") == std::string::npos)
            found.push_back(fs::relative(it->path(), folder));
    }
    std::sort(found.begin(), found.end());
    return found;
}

fs::path ReferenceOf(const fs::path& capture) {
    fs::path reference = capture;
    return reference.replace_extension(".pbm");
}

}  // namespace

bool DecodeCaptureFile(const std::vector<uint8_t>& b, MonoPicture& picture) {
    // 54 bytes are the 14-byte file header plus the 40-byte info header, so the fixed header reads
    // below stay inside the buffer.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
    const uint32_t offset = Get32(b, 10);
    const int32_t width = static_cast<int32_t>(Get32(b, 18));
    const int32_t rawHeight = static_cast<int32_t>(Get32(b, 22));
    if (Get16(b, 28) != 8 || Get32(b, 30) != 0 || width <= 0 || rawHeight == 0 || width > 4096 ||
        std::abs(rawHeight) > 4096)
        return false;
    const int height = std::abs(rawHeight);
    // Bitmap rows are padded to a multiple of four bytes: a width of 5 gives (5 + 3) & ~3 = 8,
    // while 240 stays 240.
    const size_t stride = (static_cast<size_t>(width) + 3) & ~size_t{3};
    // The palette follows the info header, whose own size is stored at byte 14; a 40-byte header
    // puts the palette at 54.
    const size_t palette = 14 + Get32(b, 14);
    if (offset < palette || offset + stride * static_cast<size_t>(height) > b.size()) return false;
    // A palette entry takes four bytes, so pixels starting at 1078 after a palette at 54 leave
    // room for 1024 / 4 = 256 colours.
    const size_t colours = (offset - palette) / 4;
    picture.width = width;
    picture.height = height;
    picture.black.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        // A positive height means the bottom row is stored first. With a height of 320, picture
        // row 0 is read from stored row 319; a negative height keeps the stored order.
        const size_t row = offset + stride * static_cast<size_t>(rawHeight > 0 ? height - 1 - y : y);
        for (int x = 0; x < width; ++x) {
            const size_t index = b[row + static_cast<size_t>(x)];
            // An index beyond the palette keeps luminance 0 and so counts as black, without a read
            // outside the palette.
            int luminance = 0;
            if (index < colours) {
                const size_t at = palette + index * 4;
                luminance = (b[at] + b[at + 1] + b[at + 2]) / 3;
            }
            picture.black[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                luminance < 128 ? 1 : 0;
        }
    }
    return true;
}

std::vector<uint8_t> EncodePbm(const MonoPicture& picture) {
    const std::string header = "P4\n" + std::to_string(picture.width) + " " + std::to_string(picture.height) + "\n";
    // Each row starts on a whole byte, with the leftmost pixel in the high bit. A width of 10
    // takes 2 bytes a row, and pixel 9 is bit 0x80 >> 1 = 0x40 of the second one.
    const size_t rowBytes = (static_cast<size_t>(picture.width) + 7) / 8;
    std::vector<uint8_t> out(header.begin(), header.end());
    out.resize(header.size() + rowBytes * static_cast<size_t>(picture.height), 0);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.black[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)])
                out[header.size() + static_cast<size_t>(y) * rowBytes + static_cast<size_t>(x / 8)] |=
                    static_cast<uint8_t>(0x80 >> (x % 8));
        }
    }
    return out;
}

bool DecodePbm(const std::vector<uint8_t>& bytes, MonoPicture& picture) {
    // "P4", white space, width, white space, height, one white-space byte, then the rows.
    size_t at = 0;
    auto skipSpace = [&] {
        while (at < bytes.size() && (bytes[at] == ' ' || bytes[at] == '\n' || bytes[at] == '\r' || bytes[at] == '\t'))
            ++at;
    };
    auto number = [&](int& value) {
        skipSpace();
        value = 0;
        size_t start = at;
        // The bound on value ends the loop after at most 999999, so a long run of digits cannot
        // overflow the int.
        while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9' && value < 100000)
            value = value * 10 + (bytes[at++] - '0');
        return at > start && value > 0;
    };
    if (bytes.size() < 2 || bytes[0] != 'P' || bytes[1] != '4') return false;
    at = 2;
    int width = 0, height = 0;
    if (!number(width) || !number(height) || at >= bytes.size()) return false;
    // Exactly one byte is skipped here: the first pixel byte may itself have the value of a space
    // or line break, and skipping further would shift the picture.
    ++at;
    const size_t rowBytes = (static_cast<size_t>(width) + 7) / 8;
    // The position is at most the buffer size here, so the subtraction cannot wrap. Bytes after
    // the last row are ignored.
    if (bytes.size() - at < rowBytes * static_cast<size_t>(height)) return false;
    picture.width = width;
    picture.height = height;
    picture.black.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.black[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                (bytes[at + static_cast<size_t>(y) * rowBytes + static_cast<size_t>(x / 8)] >> (7 - x % 8)) & 1;
        }
    }
    return true;
}

std::vector<uint8_t> DifferenceFile(const MonoPicture& reference, const MonoPicture& capture) {
    const int width = std::max(reference.width, capture.width);
    const int height = std::max(reference.height, capture.height);
    if (width <= 0 || height <= 0) return {};
    auto at = [](const MonoPicture& p, int x, int y) {
        // The value -1 equals neither black nor white, so an area only one picture covers comes
        // out as different. Where one is wider and the other taller, the corner outside both gives
        // -1 twice and stays white.
        if (x >= p.width || y >= p.height) return -1;
        return static_cast<int>(
            p.black[static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)]);
    };
    // Palette indices of the kit: 0 black, 1 white.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(reference, x, y) != at(capture, x, y))
                pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = 0;
    return BuildBitmapFile(pixels.data(), width, height);
}

int CompareWithReferences(const std::string& captureFolder, const std::string& referenceFolder, std::ostream& err) {
    int failures = 0;
    std::set<fs::path> matched;
    for (const fs::path& capture : Captures(captureFolder)) {
        const fs::path capturePath = fs::path(captureFolder) / capture;
        const fs::path referencePath = fs::path(referenceFolder) / ReferenceOf(capture);
        // Marked before the capture is read, so that an unreadable capture counts as one failure
        // and its reference is not reported again below as unmatched.
        matched.insert(ReferenceOf(capture));
        std::vector<uint8_t> bytes;
        MonoPicture taken, held;
        if (!ReadFile(capturePath, bytes) || !DecodeCaptureFile(bytes, taken)) {
            err << capturePath.string() << ": cannot read the capture\n";
            ++failures;
            continue;
        }
        // A reference that exists but cannot be decoded is handled like a missing one: the new
        // picture is written, but no difference.
        const bool haveReference = ReadFile(referencePath, bytes) && DecodePbm(bytes, held);
        // The equality covers width and height as well as the pixels, so pictures of equal area
        // but different shape do not match.
        if (haveReference && held == taken) continue;
        ++failures;
        fs::path stem = capturePath;
        stem.replace_extension();
        const std::string newPath = stem.string() + ".new.pbm";
        const std::string diffPath = stem.string() + ".diff.bmp";
        WriteFile(newPath, EncodePbm(taken));
        if (!haveReference) {
            err << capturePath.string() << ": no reference " << referencePath.string() << "; the capture is " << newPath
                << "\n";
            continue;
        }
        WriteFile(diffPath, DifferenceFile(held, taken));
        size_t differing = 0;
        for (size_t i = 0; i < std::min(held.black.size(), taken.black.size()); ++i)
            differing += held.black[i] != taken.black[i];
        err << capturePath.string() << ": differs from " << referencePath.string() << " (" << differing << " pixels, "
            << taken.width << " x " << taken.height << " against " << held.width << " x " << held.height
            << "); new capture " << newPath << ", difference " << diffPath << "\n";
    }
    std::error_code error;
    for (fs::recursive_directory_iterator it(referenceFolder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".pbm") continue;
        const fs::path relative = fs::relative(it->path(), referenceFolder);
        if (!matched.count(relative)) {
            err << it->path().string() << ": no capture of the run matches this reference\n";
            ++failures;
        }
    }
    return failures;
}

int WriteReferences(const std::string& captureFolder, const std::string& referenceFolder, std::ostream& err) {
    std::error_code error;
    // The old references go first, so one whose capture no longer exists cannot linger. After a
    // failure below, the folder holds only those written up to that point.
    fs::remove_all(referenceFolder, error);
    int written = 0;
    for (const fs::path& capture : Captures(captureFolder)) {
        std::vector<uint8_t> bytes;
        MonoPicture taken;
        const fs::path capturePath = fs::path(captureFolder) / capture;
        const fs::path referencePath = fs::path(referenceFolder) / ReferenceOf(capture);
        // Captures may lie in subfolders, which have to exist under the reference folder before
        // the file can be opened.
        fs::create_directories(referencePath.parent_path(), error);
        if (!ReadFile(capturePath, bytes) || !DecodeCaptureFile(bytes, taken) ||
            !WriteFile(referencePath, EncodePbm(taken))) {
            err << capturePath.string() << ": cannot make the reference " << referencePath.string() << "\n";
            return -1;
        }
        ++written;
    }
    return written;
}
