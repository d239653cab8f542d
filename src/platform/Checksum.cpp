/*
 * Computes CRC-32 one byte at a time from a table built on the first call, and formats it as hex.
 */
#include "platform/Checksum.h"

#include <array>
#include <cstdio>

namespace platform {
namespace {

// Entry n is what byte n leaves after eight shift steps, low bit first, hence the bit-reversed
// polynomial.
std::array<std::uint32_t, 256> MakeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

}  // namespace

std::uint32_t Checksum::Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = MakeTable();
  std::uint32_t c = 0xFFFFFFFFu;
  for (const char ch : bytes) c = table[(c ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string Checksum::Crc32Hex(std::string_view bytes) {
  // Eight digits and the terminating null.
  char out[9];
  std::snprintf(out, sizeof out, "%08x", Crc32(bytes));
  return out;
}

}  // namespace platform
