#pragma once
// Re-encodes text to UTF-8 (the table import tool reads GBK authoring tables).
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class TextEncoding {
 public:
  // `bytes` in the named encoding ("GBK") as UTF-8; nullopt when the encoding is
  // unknown here or the bytes are not valid in it.
  static std::optional<std::string> ToUtf8(std::string_view bytes, std::string_view fromEncoding);
  static constexpr const char* Utf8Bom = "\xEF\xBB\xBF";
};

}  // namespace platform
