#include "data/NetworkAddress.h"

#include <cstddef>

namespace {

constexpr std::size_t MAX_ADDRESS_LENGTH = 15;
constexpr std::uint32_t PART_CEILING = 65535;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a hexadecimal digit, either case; -1 for any other character.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reads one decimal part at text[pos], stopping at a dot or the end of the bounded text.
bool ReadPart(const char* text, std::size_t length, std::size_t& pos, std::uint32_t& value) {
    while (pos < length && text[pos] == ' ') ++pos;
    if (pos >= length || !IsDigit(text[pos])) return false;
    value = 0;
    while (pos < length && IsDigit(text[pos])) {
        value = value * 10 + static_cast<std::uint32_t>(text[pos] - '0');
        if (value > PART_CEILING) value = PART_CEILING;
        ++pos;
    }
    return true;
}

std::size_t BoundedLength(const char* text) {
    std::size_t length = 0;
    while (length < MAX_ADDRESS_LENGTH && text[length] != '\0') ++length;
    return length;
}

bool AnyOctetTooLarge(const std::uint16_t octets[4]) {
    for (int i = 0; i < 4; ++i) {
        if (octets[i] > OCTET_MAX) return true;
    }
    return false;
}

bool IsContiguousMask(const std::uint16_t mask[4]) {
    bool zeroSeen = false;
    for (int i = 0; i < 4; ++i) {
        for (int bit = 7; bit >= 0; --bit) {
            const bool one = (mask[i] >> bit) & 1u;
            if (one && zeroSeen) return false;
            if (!one) zeroSeen = true;
        }
    }
    return true;
}

}  // namespace

int ParseDottedQuad(const char* text, std::uint16_t octets[4]) {
    if (text == nullptr || octets == nullptr) return 0;
    const std::size_t length = BoundedLength(text);
    std::size_t pos = 0;
    int read = 0;
    for (int part = 0; part < 4 && pos <= length; ++part) {
        std::uint32_t value = 0;
        if (ReadPart(text, length, pos, value)) {
            octets[part] = static_cast<std::uint16_t>(value);
            ++read;
        }
        while (pos < length && text[pos] != '.') ++pos;
        if (pos >= length) break;
        ++pos;
    }
    return read;
}

int IsValidDottedQuad(const char* text) {
    if (text == nullptr) return 0;
    std::uint32_t octets[4] = {};
    std::size_t pos = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (text[pos] != '.') return 0;
            ++pos;
        }
        if (!IsDigit(text[pos])) return 0;
        std::uint32_t value = 0;
        for (int digits = 0; IsDigit(text[pos]); ++digits, ++pos) {
            if (digits == 3) return 0;
            value = value * 10 + static_cast<std::uint32_t>(text[pos] - '0');
        }
        if (value > OCTET_MAX) return 0;
        octets[part] = value;
    }
    if (text[pos] != '\0') return 0;
    const bool allZero = (octets[0] | octets[1] | octets[2] | octets[3]) == 0;
    const bool allOnes = (octets[0] & octets[1] & octets[2] & octets[3]) == OCTET_MAX;
    return allZero || allOnes ? 0 : 1;
}

NetworkFault CheckNetworkTriple(const std::uint16_t a[4], const std::uint16_t m[4], const std::uint16_t g[4]) {
    if (AnyOctetTooLarge(a)) return NETWORK_BAD_ADDRESS;
    std::uint16_t classMask[4] = {255, 0, 0, 0};
    if ((a[0] & 0x80) == 0) {
        // Class A.
    } else if ((a[0] & 0xC0) == 0x80) {
        classMask[1] = 255;
    } else if ((a[0] & 0xE0) == 0xC0) {
        classMask[1] = classMask[2] = 255;
    } else {
        return NETWORK_BAD_ADDRESS;
    }
    if (AnyOctetTooLarge(m) || !IsContiguousMask(m)) return NETWORK_BAD_MASK;
    for (int i = 0; i < 4; ++i) {
        if (m[i] < classMask[i]) return NETWORK_BAD_MASK;
    }
    if (m[3] > 252) return NETWORK_BAD_MASK;
    if (AnyOctetTooLarge(g)) return NETWORK_BAD_GATEWAY;
    // 0.0.0.0 is no gateway at all. Any other must lie in the address's own network: its masked
    // octets equal the address's, so a mask that splits an octet still accepts a gateway inside
    // the subnet, and an octet that masks to 0 is no exception (192.0.0.1 is not in 192.168.0.x).
    if ((g[0] | g[1] | g[2] | g[3]) == 0) return NETWORK_COHERENT;
    for (int i = 0; i < 4; ++i) {
        if ((g[i] & m[i]) != (a[i] & m[i])) return NETWORK_BAD_GATEWAY;
    }
    return NETWORK_COHERENT;
}

int ParseMacText(const char* text, std::uint8_t mac[6]) {
    if (text == nullptr || mac == nullptr) return 0;
    std::uint32_t values[6] = {};
    std::size_t pos = 0;
    for (int group = 0; group < 6; ++group) {
        if (group > 0) {
            if (text[pos] != '.') return 0;
            ++pos;
        }
        int digits = 0;
        for (int v = HexValue(text[pos]); v >= 0; v = HexValue(text[++pos])) {
            if (++digits > 2) return 0;
            values[group] = values[group] * 16 + static_cast<std::uint32_t>(v);
        }
        if (digits == 0) return 0;
    }
    if (text[pos] != '\0') return 0;
    // Each group is read as a number first and narrowed only once it is known to fit a byte.
    for (int group = 0; group < 6; ++group) {
        if (values[group] > 0xFF) return 0;
    }
    for (int group = 0; group < 6; ++group) mac[group] = static_cast<std::uint8_t>(values[group]);
    return 1;
}
