/*
 * Tests the network settings helpers: parsing dotted addresses and MAC texts, and checking that
 * address, mask and gateway fit together. Parsing and judging are separate steps: ParseDottedQuad
 * stores numbers even above 255, and IsValidDottedQuad or CheckNetworkTriple refuses them. Octets
 * are therefore 16 bits wide throughout.
 */
#include <gtest/gtest.h>

#include "data/NetworkAddress.h"

namespace {

// Wraps the array so that a table row can be brace-initialized and passed by value.
struct Quad {
    std::uint16_t o[4];
};

NetworkFault Check(Quad a, Quad m, Quad g) { return CheckNetworkTriple(a.o, m.o, g.o); }

}  // namespace

TEST(CheckNetworkTriple, Cases) {
    struct Case {
        Quad a, m, g;
        NetworkFault expected;
    };
    const Case cases[] = {
        {{192, 168, 0, 200}, {255, 255, 255, 0}, {192, 168, 0, 1}, NETWORK_COHERENT},
        {{10, 0, 0, 5}, {255, 255, 0, 0}, {10, 0, 0, 1}, NETWORK_COHERENT},
        {{10, 0, 0, 5}, {0, 255, 255, 0}, {10, 0, 0, 1}, NETWORK_BAD_MASK},
        {{192, 168, 0, 200}, {255, 255, 255, 254}, {192, 168, 0, 1}, NETWORK_BAD_MASK},
        {{192, 168, 1, 10}, {255, 255, 255, 0}, {192, 168, 2, 1}, NETWORK_BAD_GATEWAY},
        // An octet that masks to 0 must still match the address: 0.0.0.1 is outside the network.
        {{192, 168, 1, 10}, {255, 255, 255, 0}, {0, 0, 0, 1}, NETWORK_BAD_GATEWAY},
        {{192, 168, 0, 200}, {255, 255, 255, 0}, {192, 0, 0, 1}, NETWORK_BAD_GATEWAY},
        {{192, 168, 0, 200}, {255, 255, 255, 0}, {192, 168, 1, 1}, NETWORK_BAD_GATEWAY},
        // No gateway at all.
        {{192, 168, 0, 200}, {255, 255, 255, 0}, {0, 0, 0, 0}, NETWORK_COHERENT},
        {{224, 0, 0, 1}, {255, 255, 255, 0}, {0, 0, 0, 0}, NETWORK_BAD_ADDRESS},
        {{172, 16, 0, 1}, {255, 0, 0, 0}, {172, 16, 0, 2}, NETWORK_BAD_MASK},
        // A mask that splits the last octet accepts a gateway inside the subnet.
        {{192, 168, 0, 200}, {255, 255, 255, 128}, {192, 168, 0, 129}, NETWORK_COHERENT},
        {{192, 168, 0, 200}, {255, 255, 255, 128}, {192, 168, 1, 129}, NETWORK_BAD_GATEWAY},
        // Octets above 255 are refused in the member they belong to.
        {{300, 1, 1, 1}, {255, 0, 0, 0}, {0, 0, 0, 0}, NETWORK_BAD_ADDRESS},
        {{10, 0, 0, 5}, {255, 256, 0, 0}, {10, 0, 0, 1}, NETWORK_BAD_MASK},
        {{10, 0, 0, 5}, {255, 0, 0, 0}, {10, 0, 0, 257}, NETWORK_BAD_GATEWAY},
    };
    for (const Case& c : cases) {
        // The message shows just the first address octet and the last octets of mask and gateway.
        EXPECT_EQ(Check(c.a, c.m, c.g), c.expected) << c.a.o[0] << "." << c.m.o[3] << "." << c.g.o[3];
    }
}

TEST(ParseDottedQuad, ReadsFourParts) {
    std::uint16_t o[4] = {9, 9, 9, 9};
    EXPECT_EQ(ParseDottedQuad("192.168.0.103", o), 4);
    EXPECT_EQ(o[0], 192);
    EXPECT_EQ(o[3], 103);
    EXPECT_EQ(ParseDottedQuad("300.1.1.1", o), 4);
    EXPECT_EQ(o[0], 300);
}

// The result is the number of parts read; the 9s show that the remaining octets are not cleared.
TEST(ParseDottedQuad, FewerPartsLeaveTheRestUnchanged) {
    std::uint16_t o[4] = {9, 9, 9, 9};
    EXPECT_EQ(ParseDottedQuad("1.2", o), 2);
    EXPECT_EQ(o[0], 1);
    EXPECT_EQ(o[1], 2);
    EXPECT_EQ(o[2], 9);
    EXPECT_EQ(o[3], 9);
}

TEST(ParseDottedQuad, LongAndHugeTextsStayBounded) {
    std::uint16_t o[4] = {0, 0, 0, 0};
    // The cut falls after nine of the ten fours; the number left still exceeds 16 bits and is
    // capped at 65535.
    EXPECT_EQ(ParseDottedQuad("1.2.3.4444444444.5", o), 4);
    EXPECT_EQ(o[3], 65535);  // Only the first 15 characters are looked at, so ".5" is never read.
    EXPECT_EQ(ParseDottedQuad("99999999.1.1.1", o), 4);
    EXPECT_EQ(o[0], 65535);
    EXPECT_EQ(ParseDottedQuad(nullptr, o), 0);
}

TEST(IsValidDottedQuad, Cases) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"192.168.0.1", 1}, {"0.0.0.0", 0},  {"255.255.255.255", 0}, {"300.1.1.1", 0}, {"1.2.3", 0},
        {"1.2.3.4.5", 0},   {"-1.2.3.4", 0}, {"1.2.3.4x", 0},        {"", 0},          {"0.0.0.1", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidDottedQuad(c.text), c.expected) << c.text;
    EXPECT_EQ(IsValidDottedQuad(nullptr), 0);
}

// One digit is enough for a group, so f reads as 0x0F, but three digits, an empty group, or a dot
// at either end are refused.
TEST(ParseMacText, SixGroupsOfOneOrTwoHexDigitsOnly) {
    struct Case {
        const char* text;
        int accepted;
        std::uint8_t last;
    } cases[] = {
        {"02.4B.52.58.00.18", 1, 0x18}, {"2.4b.52.58.0.f", 1, 0x0F},
        {"FF.FF.FF.FF.FF.FF", 1, 0xFF}, {"02.4B.52.58.00", 0, 0},
        {"02.4B.52.58.00.18.01", 0, 0}, {"02.4B.52.58.00.1G", 0, 0},
        {"02.4B.52.58.00.118", 0, 0},   {"02.4B.52.58.00.18x", 0, 0},
        {"02..52.58.00.18", 0, 0},      {"", 0, 0},
        {".02.4B.52.58.00.18", 0, 0},   {"02.4B.52.58.00.18.", 0, 0},
    };
    for (const Case& c : cases) {
        std::uint8_t mac[6] = {7, 7, 7, 7, 7, 7};
        EXPECT_EQ(ParseMacText(c.text, mac), c.accepted) << c.text;
        // After a refusal the last byte must still be 7, even for seven groups of which the first
        // six are valid.
        EXPECT_EQ(mac[5], c.accepted ? c.last : 7) << c.text;
    }
}
