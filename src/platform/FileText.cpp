#include "platform/FileText.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::optional<std::string> FileText::Read(const std::filesystem::path& file, std::size_t maxBytes) {
  // Without blocking: opening a pipe for reading would wait for a writer forever.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> result;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) <= maxBytes) {
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    bool failed = false;
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) failed = true;
      if (n <= 0) break;
      text.append(buffer, static_cast<std::size_t>(n));
      // A file that grows while it is read is held to the limit too.
      if (text.size() > maxBytes) {
        failed = true;
        break;
      }
    }
    if (!failed) result = std::move(text);
  }
  ::close(fd);
  return result;
}

}  // namespace platform
