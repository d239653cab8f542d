#pragma once
// Reads JSON text in place, one value at a time, without building a tree.
// What it takes as valid is exactly what the JSON library's parser takes
// (strict UTF-8, no trailing commas, numbers too large for a double refused),
// and numbers come out of the same kinds the library gives them, so a file
// read either way holds the same values.
//
//   JsonReader reader(text);
//   bool first = true;
//   if (reader.BeginArray())
//     while (reader.NextElement(first)) reader.ReadNumber(number);
//
// Once a read fails the reader stays failed and every later read fails too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class JsonReader {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object, Bad };

  // A number as the JSON library keeps it: an integer without sign that fits
  // 64 bits, else a signed one that fits, else a double.
  struct Number {
    enum class Type { Unsigned, Integer, Float } type = Type::Unsigned;
    std::uint64_t unsignedValue = 0;
    std::int64_t integerValue = 0;
    double floatValue = 0.0;
    double AsDouble() const;
  };

  explicit JsonReader(std::string_view text) : text_(text) {}

  // True when `text` is one whole JSON document (a leading byte order mark
  // allowed, as the library allows it).
  static bool Valid(std::string_view text);
  // How deeply arrays and objects nest in `text` (brackets inside strings do
  // not count), without reading it as JSON: a cheap look before anything
  // that walks a tree by recursion. Stops counting past `limit`.
  static std::size_t Depth(std::string_view text, std::size_t limit);

  // The kind of the next value, after white space; Bad when none starts there.
  Kind Peek();
  bool Failed() const { return failed_; }
  // Where the reader is in the text, and a jump back to such a place (to read
  // one value twice).
  std::size_t Position() const { return pos_; }
  void SetPosition(std::size_t pos) { pos_ = pos; }
  // Skips a byte order mark at the very start of the text.
  bool SkipByteOrderMark();
  // True when only white space is left (or a zero byte follows it: the
  // library stops reading there).
  bool AtEnd();

  // Each reads one value of its kind; false (and failed) when the next value
  // is not of that kind or is not valid.
  bool ReadNull();
  bool ReadBool(bool& out);
  bool ReadNumber(Number& out);
  bool ReadString(std::string& out);
  // Any one value, checked as thoroughly as the reads above.
  bool Skip();

  // Arrays: BeginArray, then NextElement before each element (true while one
  // follows; false at the end, or failed). `first` starts true, one per array.
  bool BeginArray();
  bool NextElement(bool& first);
  // Objects alike; `key` stays valid until the next NextMember call.
  bool BeginObject();
  bool NextMember(bool& first, std::string_view& key);

 private:
  bool Fail();
  void SkipSpace();
  // Checks a string at the reader (on its opening quote) and moves past it;
  // `raw` is its text between the quotes, `escaped` whether it holds escapes.
  bool ScanString(std::string_view& raw, bool& escaped);
  bool ScanNumber(Number* out);
  bool ScanLiteral(std::string_view word);
  static void Unescape(std::string_view raw, std::string& out);
  bool Next(bool& first, char close);

  std::string_view text_;
  std::size_t pos_ = 0;
  bool failed_ = false;
  std::string key_;
};

}  // namespace platform
