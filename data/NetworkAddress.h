#pragma once

#include <cstdint>

// The member of a network triple found wrong, in the order they are tested.
enum NetworkFault : std::uint8_t { NETWORK_COHERENT = 0, NETWORK_BAD_ADDRESS, NETWORK_BAD_MASK, NETWORK_BAD_GATEWAY };

inline constexpr std::uint16_t OCTET_MAX = 255;

// Reads up to four dot-separated decimal parts of a dotted-quad text (at most 15 characters
// are looked at) into the octets; parts that are missing or not numbers leave their octet
// unchanged. A part above 65535 is held at 65535, so the checks still see it as too large.
// Returns the number of octets read.
int ParseDottedQuad(const char* text, std::uint16_t octets[4]);

// 1 when the text is exactly four decimal octets of 0 to 255 separated by dots, neither all 0
// nor all 255; else 0.
int IsValidDottedQuad(const char* text);

// Which of address, mask and gateway is wrong, or NETWORK_COHERENT. An octet above 255
// makes its own member wrong. A gateway is either 0.0.0.0 (none) or inside the address's
// network: masked, octet by octet, it equals the address masked.
NetworkFault CheckNetworkTriple(const std::uint16_t address[4], const std::uint16_t mask[4],
                                const std::uint16_t gateway[4]);

// Reads a hardware address text: exactly six groups of one or two hexadecimal digits (either
// case) separated by points, nothing before or after. 1 and the six bytes in mac when it is
// one; 0, mac untouched, for anything else (a seventh group, a letter beyond F, a group of three
// digits, trailing text).
int ParseMacText(const char* text, std::uint8_t mac[6]);
