// The save is read straight from its text. Whatever the text, the reader must
// take the documents the JSON library takes, and a value read from text must
// come out as the library's tree read by Record_Json::FromJson gives it: the
// same fields, the same partial fits, the same verdict.
#include "core/Record_Text.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "items/Item_Data.h"
#include "platform/JsonReader.h"
#include "rewards/Shop_Data.h"
#include "save/Save_Data.h"

namespace {

using platform::JsonReader;

std::string Deep(int depth, bool closed) {
  return std::string(static_cast<std::size_t>(depth), '[') + (closed ? std::string(static_cast<std::size_t>(depth), ']') : "");
}

TEST(JsonReader, TakesWhatTheLibraryTakes) {
  const std::string cases[] = {
      "", " ", "{}", " {} \n", "{}x", "{} {}", "[1,]", "[,1]", "[1 2]", "{\"a\":1,}", "{,}", "{\"a\" 1}", "{1:2}",
      "{\"a\":}", "[", "]", "01", "-", "-0", "-01", "1.", ".5", "1e", "1e+", "1e+5", "1E-5", "+1", "1.5e3",
      "1e400", "-1e400", "1e-400", "4e-320", "123456789012345678901234567890", "1" + std::string(400, '0'),
      "18446744073709551615", "18446744073709551616", "-9223372036854775808", "-9223372036854775809",
      "\"\\u12\"", "\"\\u12G4\"", "\"\\ud800\"", "\"\\udc00\"", "\"\\ud800\\udc00\"", "\"\\ud800\\u0041\"",
      "\"\\uD83D\\uDE00\"", "\"\\x\"", "\"\\/\"", "\"\x01\"", "\"\x7f\"", "\"\t\"", "\"\xc0\x80\"", "\"\xc2\x80\"",
      "\"\xe0\x80\x80\"", "\"\xe0\xa0\x80\"", "\"\xed\xa0\x80\"", "\"\xed\x9f\xbf\"", "\"\xf4\x90\x80\x80\"",
      "\"\xf4\x8f\xbf\xbf\"", "\"\xf0\x9f\x98\x80\"", "\"\xf5\x80\x80\x80\"", "\"\xc3\"", "\"\xc3", "\"abc",
      std::string("\"a\0b\"", 5), std::string("{}\0", 3), std::string("{} \0 x", 6), std::string("{\"a\":1\0}", 9), std::string("\0", 1), "\xEF\xBB\xBF{}", "\xEF\xBB{}", " \xEF\xBB\xBF{}",
      "\xEF\xBB\xBF", "tru", "true", "nul", "null", "falsey", "[true false]", "[true,false,null]",
      "{\"a\":{\"b\":[1,{\"c\":\"d\"}]},\"a\":2}", "\v{}", "\f{}", Deep(20000, true), Deep(20000, false)};
  for (const std::string& text : cases) {
    EXPECT_EQ(JsonReader::Valid(text), nlohmann::json::accept(text)) << text.substr(0, 60);
  }
}

TEST(JsonReader, NumbersAndStringsComeOutAsTheLibraryGivesThem) {
  for (const char* text : {"0", "-0", "7", "-7", "18446744073709551615", "18446744073709551616", "-9223372036854775808",
                           "-9223372036854775809", "1.0", "1e2", "-2.5E-3", "0.1", "123456789012345678901234567890"}) {
    const nlohmann::json tree = nlohmann::json::parse(text);
    JsonReader reader(text);
    JsonReader::Number number;
    ASSERT_TRUE(reader.ReadNumber(number)) << text;
    EXPECT_EQ(number.type == JsonReader::Number::Type::Unsigned, tree.is_number_unsigned()) << text;
    EXPECT_EQ(number.type == JsonReader::Number::Type::Float, tree.is_number_float()) << text;
    EXPECT_EQ(number.AsDouble(), tree.get<double>()) << text;
    if (tree.is_number_integer()) {
      if (tree.is_number_unsigned()) EXPECT_EQ(number.unsignedValue, tree.get<std::uint64_t>()) << text;
      else EXPECT_EQ(number.integerValue, tree.get<std::int64_t>()) << text;
    }
  }
  for (const char* text : {"\"\"", "\"plain\"", "\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"", "\"\\u0000\\u00e9\\u20AC\"",
                           "\"\\ud83d\\ude00 and \xf0\x9f\x98\x80\"", "\"Schwert \\\"\xc3\x84\\\"\""}) {
    JsonReader reader(text);
    std::string read;
    ASSERT_TRUE(reader.ReadString(read)) << text;
    EXPECT_EQ(read, nlohmann::json::parse(text).get<std::string>()) << text;
  }
}

// The value read both ways from the same starting value.
template <class V>
void ExpectSameRead(const std::string& text, const V& start = V{}) {
  ASSERT_TRUE(nlohmann::json::accept(text)) << text;
  V fromTree = start;
  const bool treeFits = Record_Json::FromJson(nlohmann::json::parse(text), fromTree);
  V fromText = start;
  JsonReader reader(text);
  const bool textFits = Record_Text::Read(reader, fromText);
  EXPECT_EQ(textFits, treeFits) << text;
  EXPECT_TRUE(reader.AtEnd()) << text;
  std::string treeWritten;
  std::string textWritten;
  Record_Text::Write(fromTree, treeWritten);
  Record_Text::Write(fromText, textWritten);
  EXPECT_EQ(textWritten, treeWritten) << text;
}

Save_Data Played() {
  Save_Data record;
  record.GemNum = 5;
  record.Language = "xx";
  record.IiemUsedAttribute = std::make_shared<std::vector<int>>(std::vector<int>{9, 9});
  record.Dic_PlayerTalentList = std::make_shared<Save_TalentMap>(Save_TalentMap{{1, 1}});
  return record;
}

TEST(RecordRead, TextReadsAsTheTreeDoes) {
  const std::string records[] = {
      "{}", "[]", "null", "5", "\"x\"", " { \"GemNum\" : 5 , \"Language\" : \"a\" } ",
      // integers at and past their edges, and numbers of other kinds
      "{\"GemNum\":2147483647,\"PlayerExp\":-2147483648}", "{\"GemNum\":2147483648}", "{\"GemNum\":-2147483649}",
      "{\"GemNum\":-0}", "{\"GemNum\":1.0}", "{\"GemNum\":1e2}", "{\"GemNum\":18446744073709551615}",
      "{\"GemNum\":18446744073709551616}", "{\"GemNum\":true}", "{\"GemNum\":null}", "{\"GemNum\":[[[[[[]]]]]]}",
      "{\"Gold_L\":-9223372036854775808}", "{\"Gold_L\":9223372036854775807}", "{\"Gold_L\":9223372036854775808}",
      // keys given twice: the last one counts, whichever fits
      "{\"GemNum\":5,\"GemNum\":\"x\"}", "{\"GemNum\":\"x\",\"GemNum\":5}", "{\"Language\":\"a\",\"Language\":7}",
      "{\"Dic_PlayerTalentList\":[[1,2]],\"Dic_PlayerTalentList\":7}",
      "{\"IiemUsedAttribute\":[1],\"IiemUsedAttribute\":null}", "{\"Gem\\u004eum\":9}",
      // unknown keys, strings, lists
      "{\"Nope\":[1,{\"a\":2}],\"GemNum\":3}", "{\"Language\":\"\\u00e9\\ud83d\\ude00\\n\\\"\\\\\\/\"}",
      "{\"Language\":null}", "{\"Language\":5}", "{\"IiemUsedAttribute\":[1,2,3]}",
      "{\"IiemUsedAttribute\":[1,\"x\",3]}", "{\"IiemUsedAttribute\":null}", "{\"IiemUsedAttribute\":[]}",
      "{\"IiemUsedAttribute\":{}}", "{\"IiemUsedAttribute\":[1.5]}", "{\"List_PlayerWeapon\":[[1]]}",
      // maps: bad pairs dropped, the rest kept
      "{\"Dic_PlayerTalentList\":[[1,2],[3]]}", "{\"Dic_PlayerTalentList\":[[1,2,3],[4,5]]}",
      "{\"Dic_PlayerTalentList\":[[\"a\",1],[2,\"b\"],7,[],null]}", "{\"Dic_PlayerTalentList\":[[1,2],[1,3]]}",
      "{\"Dic_PlayerTalentList\":{}}", "{\"Dic_PlayerTalentList\":null}",
      // bags: records kept with what fitted
      "{\"Dic_PlayerItem\":[[1,{\"serialid\":1,\"item_basedata\":{\"id\":5,\"name\":\"n\"}}],[2,null],"
      "[3,{\"serialid\":\"x\",\"overNum\":4}],[4,5],[5,{\"list_RandomAtt_Data\":[[0,{\"rndAttId\":1}],[1,null],"
      "[2,[]],[3,{\"rndValue\":1.5}]]}],[6,{\"attribute_basedatalist\":[1,\"x\"]}],[7,{\"item_basedata\":5}],"
      "[8,{\"item_basedata\":{\"id\":1,\"id\":\"x\"}}],[9,{\"score\":1,\"score\":2,\"junk\":{}}]]}",
      "{\"Dic_PlayerEquipItem\":[[0,{\"item_basedata\":{\"name\":\"a\",\"name\":null}}],[0,{\"overNum\":2}]]}",
      "{\"Dic_NowShop\":[[1,{\"isSell\":1,\"shop_basedata\":{\"id\":3}}],[2,{\"isSell\":\"no\"}],[3,[]]]}",
      "{\"Dic_PlayerItem\":[[1,{\"list_RandomAtt_Data\":{}}],[2,{\"list_RandomAtt_Data\":[[0,{\"rndAttId\":1}]],"
      "\"list_RandomAtt_Data\":[[1,{\"rndAttId\":2}]]}]]}"};
  for (const std::string& text : records) {
    ExpectSameRead<Save_Data>(text);
    ExpectSameRead<Save_Data>(text, Played());
  }
  // The slot map of the other save mode.
  ExpectSameRead<std::map<std::string, std::shared_ptr<Save_Data>>>(
      "[[\"\",{\"GemNum\":3}],[\"a\",null],[\"b\",5],[\"c\",{\"GemNum\":\"x\",\"PlayerLevel\":4}]]");
}

TEST(RecordRead, OtherShapesReadAsTheTreeDoes) {
  for (const char* text : {"[1,2]", "[1,2,3]", "[1,2,3,4]", "[1,\"x\"]", "[]", "{}", "null"})
    ExpectSameRead<std::array<int, 3>>(text, std::array<int, 3>{7, 7, 7});
  for (const char* text : {"null", "3", "\"x\"", "[3]"}) ExpectSameRead<std::optional<int>>(text, 9);
  for (const char* text : {"1", "-1", "1.5", "1e38", "1e39", "-0.0", "true"}) ExpectSameRead<float>(text, 2.0f);
  for (const char* text : {"true", "false", "1", "null"}) ExpectSameRead<bool>(text, true);
  for (const char* text : {"0", "-0", "-1", "4294967295", "4294967296"}) ExpectSameRead<unsigned>(text, 5u);
  for (const char* text : {"[\"a\",\"\\u00e9\"]", "[\"a\",1]", "[[]]"}) ExpectSameRead<std::vector<std::string>>(text);
  ExpectSameRead<std::map<int, std::shared_ptr<std::vector<int>>>>("[[1,[1]],[2,null],[3,[\"x\"]],[4,{}]]");
}

}  // namespace
