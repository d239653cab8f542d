/*
 * Holds at most one file request for the front end to pick up, and separately the receiver waiting
 * for a chosen file. Because the two are separate, Take can remove an Ask while Deliver can still
 * answer it later.
 */
#include "platform/FileExchange.h"

#include "platform/Engine.h"

namespace platform {
namespace {

struct ExchangeState {
  std::optional<FileRequest> pending;
  std::optional<FileRequest> lastOffer;
  FileExchange::Receiver receiver;
  // Runs once, when the state is first used. Capturing this is sound because the object is static
  // and never moves.
  ExchangeState() {
    Engine::AddResetHook([this] {
      pending.reset();
      lastOffer.reset();
      receiver = nullptr;
    });
  }
};

ExchangeState& State() {
  static ExchangeState state;
  return state;
}

}  // namespace

void FileExchange::Offer(std::string_view fileName, std::string_view text, std::string_view title) {
  FileRequest request{FileRequest::Kind::Offer, std::string(fileName), std::string(text), std::string(title)};
  State().lastOffer = request;
  State().pending = std::move(request);
}

void FileExchange::Ask(std::string_view title, Receiver receiver) {
  State().pending = FileRequest{FileRequest::Kind::Ask, "", "", std::string(title)};
  State().receiver = std::move(receiver);
}

const std::optional<FileRequest>& FileExchange::Pending() { return State().pending; }

std::optional<FileRequest> FileExchange::Take() {
  std::optional<FileRequest> out;
  // Swapping leaves the pending slot empty, whereas moving from the optional would leave it
  // engaged.
  out.swap(State().pending);
  return out;
}

std::optional<std::string> FileExchange::Deliver(std::string_view text) {
  // One file per ask: the receiver is gone before it runs (it may restart the game).
  Receiver receiver = std::move(State().receiver);
  State().receiver = nullptr;
  // Only an Ask is withdrawn; an Offer made since then still waits for the front end.
  if (State().pending && State().pending->kind == FileRequest::Kind::Ask) State().pending.reset();
  if (!receiver) return std::nullopt;
  return receiver(text);
}

void FileExchange::Cancel() {
  State().receiver = nullptr;
  if (State().pending && State().pending->kind == FileRequest::Kind::Ask) State().pending.reset();
}

const std::optional<FileRequest>& FileExchange::LastOffer() { return State().lastOffer; }

}  // namespace platform
