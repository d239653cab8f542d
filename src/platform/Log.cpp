/*
 * Sends each log entry to stderr and to registered sinks, all held in one shared state. The
 * console has its own switch and lowest level, while sinks get entries of every level. LogCapture
 * is such a sink for as long as it lives, storing entries to be searched later.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace platform {
namespace {

struct LogState {
  std::map<int, Log::Sink> sinks;
  int nextToken = 1;
  LogLevel consoleLevel = LogLevel::Warning;
  bool consoleEnabled = true;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  if (state.consoleEnabled && level >= state.consoleLevel) {
    // The text is a view that need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
  }
  // Without sinks, the text is not copied into an entry.
  if (state.sinks.empty()) return;
  const LogEntry entry{level, std::string(text)};
  // Copy so a sink may remove itself while being called.
  const auto sinks = state.sinks;
  // Tokens rise, so sinks run in the order they were added. A sink removed during this loop still
  // gets this entry; one added gets only later ones.
  for (const auto& [token, sink] : sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
  LogState& state = State();
  const int token = state.nextToken++;
  state.sinks.emplace(token, std::move(sink));
  return token;
}

void Log::RemoveSink(int token) { State().sinks.erase(token); }

void Log::SetConsoleLevel(LogLevel lowest) { State().consoleLevel = lowest; }

void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

LogCapture::LogCapture() {
  // The sink keeps a pointer to this object, so the object must stay at its address until the
  // destructor removes the sink.
  token_ = Log::AddSink([this](const LogEntry& entry) { entries_.push_back(entry); });
}

LogCapture::~LogCapture() { Log::RemoveSink(token_); }

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::vector<std::string> texts;
  for (const auto& entry : entries_)
    if (entry.level == level) texts.push_back(entry.text);
  return texts;
}

// Needs the whole text to be equal; ContainsSubstring accepts a part of it.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.level == level && e.text == text; });
}

bool LogCapture::ContainsSubstring(LogLevel level, std::string_view part) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.level == level && e.text.find(part) != std::string::npos;
  });
}

std::size_t LogCapture::Count(LogLevel level) const {
  return static_cast<std::size_t>(std::count_if(
      entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace platform
