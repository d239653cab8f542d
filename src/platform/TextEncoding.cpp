/*
 * Converts text to UTF-8 through iconv, one fixed-size buffer at a time; in web builds it returns
 * nullopt for any input.
 */
#include "platform/TextEncoding.h"

#ifndef GAME_WEB
#include <iconv.h>

#include <cerrno>
#endif

namespace platform {

std::optional<std::string> TextEncoding::ToUtf8(std::string_view bytes, std::string_view fromEncoding) {
#ifdef GAME_WEB
  // Only the desktop table tool re-encodes text.
  (void)bytes;
  (void)fromEncoding;
  return std::nullopt;
#else
  const std::string from(fromEncoding);
  iconv_t converter = iconv_open("UTF-8", from.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string input(bytes);
  std::string output;
  char* in = input.data();
  std::size_t inLeft = input.size();
  char buffer[4096];
  bool ok = true;
  while (inLeft > 0) {
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
    output.append(buffer, sizeof buffer - outLeft);
    // E2BIG only means the buffer filled up: iconv has advanced in and inLeft, so the loop resumes
    // there. Other errors, such as a sequence cut off at the end, reject the whole text.
    if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
      ok = false;
      break;
    }
  }
  if (ok) {
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    // A null input flushes what a stateful encoding still holds.
    iconv(converter, nullptr, nullptr, &out, &outLeft);
    output.append(buffer, sizeof buffer - outLeft);
  }
  iconv_close(converter);
  if (!ok) return std::nullopt;
  return output;
#endif
}

}  // namespace platform
