#pragma once
// Files the player carries in and out of the game. The game offers a file
// (a download on the web, plus its text for copying where downloads are
// blocked) or asks for one (a file picker or pasted text); the front end
// shows the request, and hands a chosen file's text back through Deliver.
// Natively nothing shows: tests read the request and deliver text themselves.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct FileRequest {
  enum class Kind { Offer, Ask };
  Kind kind = Kind::Offer;
  std::string fileName;  // offer: the name to save under
  std::string text;      // offer: the file's content
  std::string title;     // what the front end's dialog says
};

class FileExchange {
 public:
  // What a delivered file's text was made of: a message for the player.
  using Receiver = std::function<std::string(std::string_view text)>;

  // Replaces a request not yet taken.
  static void Offer(std::string_view fileName, std::string_view text, std::string_view title);
  static void Ask(std::string_view title, Receiver receiver);

  // The request waiting for the front end; Take also clears it.
  static const std::optional<FileRequest>& Pending();
  static std::optional<FileRequest> Take();
  // The text of the file the player chose for the last Ask, to its receiver;
  // its answer, or nullopt when nothing asked (or it was cancelled).
  static std::optional<std::string> Deliver(std::string_view text);
  static void Cancel();
  // The last file offered since the engine reset (tests).
  static const std::optional<FileRequest>& LastOffer();
};

}  // namespace platform
