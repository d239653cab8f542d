/*
 * Walks JSON text with a single position and builds no tree. Peek skips white space and tells a
 * value's kind from its first character; each Read checks that kind, then a Scan function
 * validates the value and moves past it. Arrays and objects are loops around Next, which handles
 * commas and closing brackets. Strings are scanned as views into the text and decoded only when
 * they hold a backslash. A byte order mark has to be skipped before anything else is read.
 */
#include "platform/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace platform {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The four hex digits at `at`, or -1.
int CodeUnit(std::string_view text, std::size_t at) {
  if (at + 4 > text.size()) return -1;
  int value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const int digit = HexValue(text[at + i]);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

// Writes one to four bytes by the size of the code: 0xE9 is under 0x800, so it becomes 0xC0 | 3
// and 0x80 | 0x29, the bytes C3 A9. Surrogate halves must be joined before they get here, as
// Unescape does.
void AppendUtf8(std::uint32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The library turns numbers with a fraction or exponent, and integers too
// large for 64 bits, into doubles with strtod in the current locale; the
// same call gives the same double (and refuses the same infinities).
bool ToDouble(std::string_view token, double& out) {
  std::string buffer(token);
  const std::lconv* locale = std::localeconv();
  const char point = locale == nullptr || locale->decimal_point == nullptr ? '.' : *locale->decimal_point;
  // Under a locale with a decimal comma, strtod would stop at the dot and read 1.5 as 1.
  if (point != '.')
    for (char& c : buffer)
      if (c == '.') c = point;
  char* end = nullptr;
  out = std::strtod(buffer.c_str(), &end);
  // 1e999 comes back as infinity and is refused; a value too small for a double ends at or near
  // zero and passes.
  return std::isfinite(out);
}

}  // namespace

double JsonReader::Number::AsDouble() const {
  switch (type) {
    case Type::Unsigned: return static_cast<double>(unsignedValue);
    case Type::Integer: return static_cast<double>(integerValue);
    case Type::Float: break;
  }
  return floatValue;
}

// Empty text is not valid, since Skip needs a value to start. AtEnd refuses anything after that
// value, so "1 2" fails.
bool JsonReader::Valid(std::string_view text) {
  JsonReader reader(text);
  return reader.SkipByteOrderMark() && reader.Skip() && reader.AtEnd();
}

// Both kinds of bracket count alike, matched or not. With a limit of 2, "[[[[" returns 3 at the
// third bracket, so a result above the limit says only that the limit was passed.
std::size_t JsonReader::Depth(std::string_view text, std::size_t limit) {
  std::size_t depth = 0;
  std::size_t deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Steps over the escaped character, so that an escaped quote does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) return deepest;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

bool JsonReader::Fail() {
  failed_ = true;
  return false;
}

void JsonReader::SkipSpace() {
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
    ++pos_;
  }
}

bool JsonReader::SkipByteOrderMark() {
  // A first byte of 0xEF commits to the whole mark, because no JSON value can start with it.
  if (pos_ != 0 || text_.empty() || static_cast<unsigned char>(text_[0]) != 0xEF) return !failed_;
  if (text_.substr(0, 3) != "\xEF\xBB\xBF") return Fail();
  pos_ = 3;
  return !failed_;
}

bool JsonReader::AtEnd() {
  SkipSpace();
  // The library takes a zero byte between values as the end of the text.
  return !failed_ && (pos_ == text_.size() || text_[pos_] == '\0');
}

// Looks at one character only, so "nope" is reported as Null and refused later by ScanLiteral.
// Returning Bad does not set the failure flag; the reads do that when the kind is not theirs.
JsonReader::Kind JsonReader::Peek() {
  if (failed_) return Kind::Bad;
  SkipSpace();
  if (pos_ >= text_.size()) return Kind::Bad;
  switch (text_[pos_]) {
    case 'n': return Kind::Null;
    case 't':
    case 'f': return Kind::Bool;
    case '"': return Kind::String;
    case '[': return Kind::Array;
    case '{': return Kind::Object;
    case '-': return Kind::Number;
    default: return IsDigit(text_[pos_]) ? Kind::Number : Kind::Bad;
  }
}

// The reader must be on the opening quote. On success `raw` still holds its escapes, and the
// checks made here are what lets Unescape decode without any of its own.
bool JsonReader::ScanString(std::string_view& raw, bool& escaped) {
  const std::size_t size = text_.size();
  ++pos_;  // the opening quote
  const std::size_t start = pos_;
  escaped = false;
  while (pos_ < size) {
    const auto c = static_cast<unsigned char>(text_[pos_]);
    if (c == '"') {
      raw = text_.substr(start, pos_ - start);
      ++pos_;
      return true;
    }
    if (c < 0x20) return Fail();
    if (c == '\\') {
      escaped = true;
      if (++pos_ >= size) return Fail();
      switch (text_[pos_]) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't': ++pos_; continue;
        case 'u': break;
        default: return Fail();
      }
      // pos_ is on the u, so the digits start one further on. Bad digits give -1, and a low
      // surrogate with no high one before it is refused too.
      const int unit = CodeUnit(text_, pos_ + 1);
      if (unit < 0 || (unit >= 0xDC00 && unit <= 0xDFFF)) return Fail();
      pos_ += 5;
      if (unit >= 0xD800 && unit <= 0xDBFF) {
        // A high surrogate must be followed by an escaped low one.
        if (pos_ + 2 > size || text_[pos_] != '\\' || text_[pos_ + 1] != 'u') return Fail();
        const int low = CodeUnit(text_, pos_ + 2);
        if (low < 0xDC00 || low > 0xDFFF) return Fail();
        pos_ += 6;
      }
      continue;
    }
    if (c < 0x80) {
      ++pos_;
      continue;
    }
    // Well-formed UTF-8 only: no overlong forms, no surrogates, nothing past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    // The lead byte fixes how many bytes follow and may narrow the range of the first of them: E0
    // 80 is refused because 80 is below A0, ED A0 because A0 is above 9F.
    int follow = 0;
    if (c >= 0xC2 && c <= 0xDF) {
      follow = 1;
    } else if (c == 0xE0) {
      follow = 2;
      low = 0xA0;
    } else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) {
      follow = 2;
    } else if (c == 0xED) {
      follow = 2;
      high = 0x9F;
    } else if (c == 0xF0) {
      follow = 3;
      low = 0x90;
    } else if (c >= 0xF1 && c <= 0xF3) {
      follow = 3;
    } else if (c == 0xF4) {
      follow = 3;
      high = 0x8F;
    } else {
      return Fail();
    }
    if (pos_ + static_cast<std::size_t>(follow) >= size) return Fail();
    for (int i = 1; i <= follow; ++i) {
      const auto b = static_cast<unsigned char>(text_[pos_ + static_cast<std::size_t>(i)]);
      if (b < low || b > high) return Fail();
      low = 0x80;
      high = 0xBF;
    }
    pos_ += static_cast<std::size_t>(follow) + 1;
  }
  return Fail();
}

// The reader must be on a digit or a minus sign. With a null `out` the number is checked just as
// strictly and its value dropped.
bool JsonReader::ScanNumber(Number* out) {
  const std::size_t size = text_.size();
  const std::size_t start = pos_;
  const bool negative = text_[pos_] == '-';
  if (negative) ++pos_;
  if (pos_ >= size || !IsDigit(text_[pos_])) return Fail();
  const std::size_t digitsStart = pos_;
  // May wrap around on a long run of digits, so it is used below only when there are at most 18.
  std::uint64_t digits = 0;
  // A leading zero stands alone: in "012" the scan ends after the 0, and the 1 is refused by the
  // next step that expects a comma, a bracket or the end.
  if (text_[pos_] == '0') {
    ++pos_;
  } else {
    while (pos_ < size && IsDigit(text_[pos_])) digits = digits * 10 + static_cast<std::uint64_t>(text_[pos_++] - '0');
  }
  bool integer = true;
  if (pos_ < size && text_[pos_] == '.') {
    integer = false;
    ++pos_;
    if (pos_ >= size || !IsDigit(text_[pos_])) return Fail();
    while (pos_ < size && IsDigit(text_[pos_])) ++pos_;
  }
  if (pos_ < size && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
    integer = false;
    ++pos_;
    if (pos_ < size && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
    if (pos_ >= size || !IsDigit(text_[pos_])) return Fail();
    while (pos_ < size && IsDigit(text_[pos_])) ++pos_;
  }
  const std::string_view token = text_.substr(start, pos_ - start);
  // Up to 18 digits always fit (the sum above is exact).
  if (integer && pos_ - digitsStart <= 18) {
    if (!out) return true;
    if (negative) {
      out->type = Number::Type::Integer;
      out->integerValue = -static_cast<std::int64_t>(digits);
    } else {
      out->type = Number::Type::Unsigned;
      out->unsignedValue = digits;
    }
    return true;
  }
  // Skip gives no place for the number, but a long one still has to be converted to learn whether
  // it fits a double.
  Number scratch;
  Number& number = out ? *out : scratch;
  if (integer) {
    // from_chars reports a value out of range, which then falls through to a double:
    // 18446744073709551615 stays Unsigned, one more becomes a Float.
    const char* first = token.data();
    const char* last = token.data() + token.size();
    if (token[0] == '-') {
      const auto result = std::from_chars(first, last, number.integerValue);
      if (result.ec == std::errc() && result.ptr == last) {
        number.type = Number::Type::Integer;
        return true;
      }
    } else {
      const auto result = std::from_chars(first, last, number.unsignedValue);
      if (result.ec == std::errc() && result.ptr == last) {
        number.type = Number::Type::Unsigned;
        return true;
      }
    }
  }
  number.type = Number::Type::Float;
  if (!ToDouble(token, number.floatValue)) return Fail();
  return true;
}

bool JsonReader::ScanLiteral(std::string_view word) {
  if (text_.substr(pos_, word.size()) != word) return Fail();
  pos_ += word.size();
  return true;
}

// Takes only text that ScanString has accepted, where a character follows each backslash and the
// hex digits are good. The reserve is enough because no escape grows: six characters give at most
// three bytes, a pair of twelve gives four.
void JsonReader::Unescape(std::string_view raw, std::string& out) {
  out.clear();
  out.reserve(raw.size());
  std::size_t i = 0;
  while (i < raw.size()) {
    const std::size_t slash = raw.find('\\', i);
    if (slash == std::string_view::npos) {
      out.append(raw.substr(i));
      return;
    }
    out.append(raw.substr(i, slash - i));
    const char e = raw[slash + 1];
    i = slash + 2;
    switch (e) {
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        auto code = static_cast<std::uint32_t>(CodeUnit(raw, i));
        i += 4;
        // Joins a surrogate pair: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The
        // second half's digits start two past i, after its own backslash and u.
        if (code >= 0xD800 && code <= 0xDBFF) {
          const auto low = static_cast<std::uint32_t>(CodeUnit(raw, i + 2));
          i += 6;
          code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(code, out);
        break;
      }
      default: out += e; break;  // " \ /
    }
  }
}

bool JsonReader::ReadNull() {
  if (Peek() != Kind::Null) return Fail();
  return ScanLiteral("null");
}

bool JsonReader::ReadBool(bool& out) {
  if (Peek() != Kind::Bool) return Fail();
  // Set from the first letter before the word is checked, so `out` counts only when the call
  // returns true.
  out = text_[pos_] == 't';
  return ScanLiteral(out ? "true" : "false");
}

bool JsonReader::ReadNumber(Number& out) {
  if (Peek() != Kind::Number) return Fail();
  return ScanNumber(&out);
}

bool JsonReader::ReadString(std::string& out) {
  if (Peek() != Kind::String) return Fail();
  std::string_view raw;
  bool escaped = false;
  if (!ScanString(raw, escaped)) return false;
  if (escaped) Unescape(raw, out);
  else out.assign(raw);
  return true;
}

// `open` is a stack of the brackets not yet closed. For [1,{"a":2}] it holds "[" while 1 is read
// and "[{" while 2 is read; the two closing brackets empty it, which ends the loop.
bool JsonReader::Skip() {
  // Without recursion: a file of a million nested brackets is only refused or skipped.
  std::string open;
  for (;;) {
    std::string_view raw;
    bool escaped = false;
    switch (Peek()) {
      case Kind::Null:
        if (!ScanLiteral("null")) return false;
        break;
      case Kind::Bool:
        if (!ScanLiteral(text_[pos_] == 't' ? "true" : "false")) return false;
        break;
      case Kind::Number:
        if (!ScanNumber(nullptr)) return false;
        break;
      case Kind::String:
        if (!ScanString(raw, escaped)) return false;
        break;
      case Kind::Array:
      case Kind::Object: {
        const char c = text_[pos_++];
        const char close = c == '[' ? ']' : '}';
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == close) {
          // An empty array or object is a finished value and never goes on the stack.
          ++pos_;
          break;
        }
        open += c;
        if (c == '{') {
          bool first = true;
          std::string_view key;
          if (!NextMember(first, key)) return Fail();
        }
        continue;
      }
      case Kind::Bad: return Fail();
    }
    // After a value: close what ends here, then on to the next value.
    for (;;) {
      if (open.empty()) return true;
      SkipSpace();
      if (pos_ >= text_.size()) return Fail();
      const char close = open.back() == '[' ? ']' : '}';
      const char c = text_[pos_];
      if (c == close) {
        ++pos_;
        open.pop_back();
        continue;
      }
      if (c != ',') return Fail();
      ++pos_;
      if (open.back() == '{') {
        // The comma is already consumed, so `first` is true to keep Next from wanting another. In
        // {"a":1,} Next then meets the brace and returns false, which refuses the trailing comma.
        bool first = true;
        std::string_view key;
        if (!NextMember(first, key)) return Fail();
      }
      break;
    }
  }
}

bool JsonReader::BeginArray() {
  if (Peek() != Kind::Array) return Fail();
  ++pos_;
  return true;
}

bool JsonReader::BeginObject() {
  if (Peek() != Kind::Object) return Fail();
  ++pos_;
  return true;
}

// Returns false both at the closing bracket and on failure; a loop that must tell them apart asks
// Failed() afterwards. Between two calls the caller has to consume the element with a read or
// Skip, or the comma test fails.
bool JsonReader::Next(bool& first, char close) {
  if (failed_) return false;
  SkipSpace();
  if (pos_ >= text_.size()) return Fail();
  const char c = text_[pos_];
  if (c == close) {
    ++pos_;
    return false;
  }
  if (first) {
    first = false;
    return true;
  }
  if (c != ',') return Fail();
  ++pos_;
  return true;
}

bool JsonReader::NextElement(bool& first) { return Next(first, ']'); }

bool JsonReader::NextMember(bool& first, std::string_view& key) {
  if (!Next(first, '}')) return false;
  SkipSpace();
  if (pos_ >= text_.size() || text_[pos_] != '"') return Fail();
  std::string_view raw;
  bool escaped = false;
  if (!ScanString(raw, escaped)) return false;
  SkipSpace();
  if (pos_ >= text_.size() || text_[pos_] != ':') return Fail();
  ++pos_;
  // A plain key is a view into the text, a decoded one lives in key_. Skip comes through here for
  // nested objects, so an escaped key inside a skipped value overwrites key_ as well.
  if (escaped) {
    Unescape(raw, key_);
    key = key_;
  } else {
    key = raw;
  }
  return true;
}

}  // namespace platform
