#pragma once
// CRC-32 (the zip and PNG polynomial) of bytes, for telling a damaged or
// edited file from a whole one. Not a signature: anyone can recompute it.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class Checksum {
 public:
  static std::uint32_t Crc32(std::string_view bytes);
  // Eight lower-case hex digits.
  static std::string Crc32Hex(std::string_view bytes);
};

}  // namespace platform
