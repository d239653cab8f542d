// The save is read straight from its text. Whatever the text, the reader must
// take the documents the JSON library takes and read its numbers and strings
// as the library does; a record keeps what fits and says whether all did.
// (The expected values below are what the earlier reader, through the
// library's tree, made of the same texts.)
#include "core/Record_Text.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "items/Item_Data.h"
#include "platform/JsonReader.h"
#include "platform/SaveStore.h"
#include "rewards/Shop_Data.h"
#include "save/Save_Data.h"
#include "support/TempFolder.h"

namespace {

using platform::JsonReader;

// Deep(3, true) gives "[[[]]]" and Deep(3, false) gives "[[[". The second must be refused because
// the text ends early, however deep it got.
std::string Deep(int depth, bool closed) {
  return std::string(static_cast<std::size_t>(depth), '[') + (closed ? std::string(static_cast<std::size_t>(depth), ']') : "");
}

// The library is the judge here: both get the same text and the verdicts must agree, so no list of
// right answers has to be kept up to date. A new edge case needs just its text.
TEST(JsonReader, TakesWhatTheLibraryTakes) {
  // The texts sit at the borders of the grammar: commas, number forms, values too large or small
  // for a double, halves of surrogate pairs, overlong UTF-8, byte order marks and zero bytes.
  // Those with a zero byte inside are built with an explicit length, since a plain literal would
  // end at the zero.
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
    // The message is cut to 60 characters because the closed deep text alone has 40000.
    EXPECT_EQ(JsonReader::Valid(text), nlohmann::json::accept(text)) << text.substr(0, 60);
  }
}

// Which type a number gets matters as much as its value, since the record's fields decide by it
// what fits. 18446744073709551615 is the largest unsigned 64-bit value; one more no longer fits
// and becomes a float, as does -9223372036854775809 at the other end.
TEST(JsonReader, NumbersAndStringsComeOutAsTheLibraryGivesThem) {
  for (const char* text : {"0", "-0", "7", "-7", "18446744073709551615", "18446744073709551616", "-9223372036854775808",
                           "-9223372036854775809", "1.0", "1e2", "-2.5E-3", "0.1", "123456789012345678901234567890"}) {
    const nlohmann::json tree = nlohmann::json::parse(text);
    JsonReader reader(text);
    JsonReader::Number number;
    // A failed read would leave nothing worth comparing, so the test stops here.
    ASSERT_TRUE(reader.ReadNumber(number)) << text;
    EXPECT_EQ(number.type == JsonReader::Number::Type::Unsigned, tree.is_number_unsigned()) << text;
    EXPECT_EQ(number.type == JsonReader::Number::Type::Float, tree.is_number_float()) << text;
    EXPECT_EQ(number.AsDouble(), tree.get<double>()) << text;
    // The library calls unsigned numbers integers too, so the unsigned question has to be asked
    // inside this branch to pick the right member to compare.
    if (tree.is_number_integer()) {
      if (tree.is_number_unsigned()) EXPECT_EQ(number.unsignedValue, tree.get<std::uint64_t>()) << text;
      else EXPECT_EQ(number.integerValue, tree.get<std::int64_t>()) << text;
    }
  }
  // These cover the short escapes, an escaped zero character that must not end the string, and one
  // emoji written both as a surrogate pair and as raw UTF-8, which must come out as the same four
  // bytes.
  for (const char* text : {"\"\"", "\"plain\"", "\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"", "\"\\u0000\\u00e9\\u20AC\"",
                           "\"\\ud83d\\ude00 and \xf0\x9f\x98\x80\"", "\"Schwert \\\"\xc3\x84\\\"\""}) {
    JsonReader reader(text);
    std::string read;
    ASSERT_TRUE(reader.ReadString(read)) << text;
    EXPECT_EQ(read, nlohmann::json::parse(text).get<std::string>()) << text;
  }
}

// A record that already differs from a new one, so that a field left alone can be told from one
// reset to its default. GemNum is 5 here but 100 in a new record: a misfit that put back the
// default would show up as a change.
Save_Data Played() {
  Save_Data record;
  record.GemNum = 5;
  record.Language = "xx";
  record.IiemUsedAttribute = std::make_shared<std::vector<int>>(std::vector<int>{9, 9});
  record.Dic_PlayerTalentList = std::make_shared<Save_TalentMap>(Save_TalentMap{{1, 1}});
  return record;
}

// The fields a read changed, as "name=text" (in field order).
std::string Changes(const Save_Data& start, const Save_Data& read) {
  // Fields are compared by their written text, so lists and maps behind pointers count as equal
  // when their contents are, wherever they live. A field read with the value it already had is not
  // listed: reading GemNum 5 into Played() gives an empty result.
  std::string out;
  for (const auto& field : Save_Data::Fields()) {
    std::string before;
    std::string after;
    field.WriteText(start, before);
    field.WriteText(read, after);
    if (before != after) out += (out.empty() ? "" : " ") + std::string(field.name) + "=" + after;
  }
  return out;
}

// Reads one value and returns whether all of it fit. The reader must stand at the end of the text
// even when it did not: a misfit has to be skipped whole, or the next field would be read from the
// middle of it.
template <class V>
bool ReadWhole(const std::string& text, V& out) {
  JsonReader reader(text);
  const bool fits = Record_Text::Read(reader, out);
  EXPECT_TRUE(reader.AtEnd()) << text;
  return fits;
}

// Turns the outcome back into text, so that one comparison covers null pointers, nested records
// and numbers alike.
template <class V>
std::string Written(const V& value) {
  std::string out;
  Record_Text::Write(value, out);
  return out;
}

// A whole-number field takes what lies in its range and is written without fraction or exponent:
// 2147483647 fits an int, while 2147483648, 1.0 and 1e2 do not. A plain list is kept whole or not
// at all. A map is judged entry by entry, and a nested record field by field, so one bad part
// costs just that part.
TEST(RecordRead, KeepsWhatFitsAndSaysWhetherAllDid) {
  const struct {
    std::string text;
    // False as soon as anything was left out, even deep inside an item, though the rest was kept.
    // Unknown keys such as "Nope" do not count against it.
    bool fits;
    // Given a key twice, the last one decides even when it does not fit: "Language" as "a" and
    // then 7 leaves the old "xx", not "a". A map that is read replaces the old one, so a list of
    // nothing but bad entries leaves an empty map. An entry with a repeated key is replaced, not
    // merged: the second equip item 0 has overNum 2 and nothing of the first.
    std::string changes;
  } cases[] = {
      {R"({})", true, R"()"},
      {R"([])", false, R"()"},
      {R"(null)", false, R"()"},
      {R"(5)", false, R"()"},
      {R"("x")", false, R"()"},
      {R"( { "GemNum" : 5 , "Language" : "a" } )", true, R"(Language="a")"},
      {R"({"GemNum":2147483647,"PlayerExp":-2147483648})", true, R"(GemNum=2147483647 PlayerExp=-2147483648)"},
      {R"({"GemNum":2147483648})", false, R"()"},
      {R"({"GemNum":-2147483649})", false, R"()"},
      {R"({"GemNum":-0})", true, R"(GemNum=0)"},
      {R"({"GemNum":1.0})", false, R"()"},
      {R"({"GemNum":1e2})", false, R"()"},
      {R"({"GemNum":18446744073709551615})", false, R"()"},
      {R"({"GemNum":18446744073709551616})", false, R"()"},
      {R"({"GemNum":true})", false, R"()"},
      {R"({"GemNum":null})", false, R"()"},
      {R"({"GemNum":[[[[[[]]]]]]})", false, R"()"},
      {R"({"Gold_L":-9223372036854775808})", true, R"(Gold_L=-9223372036854775808)"},
      {R"({"Gold_L":9223372036854775807})", true, R"(Gold_L=9223372036854775807)"},
      {R"({"Gold_L":9223372036854775808})", false, R"()"},
      {R"({"GemNum":5,"GemNum":"x"})", false, R"()"},
      {R"({"GemNum":"x","GemNum":5})", true, R"()"},
      {R"({"Language":"a","Language":7})", false, R"()"},
      {R"({"Dic_PlayerTalentList":[[1,2]],"Dic_PlayerTalentList":7})", false, R"()"},
      {R"({"IiemUsedAttribute":[1],"IiemUsedAttribute":null})", true, R"(IiemUsedAttribute=null)"},
      {R"({"Gem\u004eum":9})", true, R"(GemNum=9)"},
      {R"({"Nope":[1,{"a":2}],"GemNum":3})", true, R"(GemNum=3)"},
      {R"({"Language":"\u00e9\ud83d\ude00\n\"\\\/"})", true, R"(Language="é😀\n\"\\/")"},
      {R"({"Language":null})", false, R"()"},
      {R"({"Language":5})", false, R"()"},
      {R"({"IiemUsedAttribute":[1,2,3]})", true, R"(IiemUsedAttribute=[1,2,3])"},
      {R"({"IiemUsedAttribute":[1,"x",3]})", false, R"()"},
      {R"({"IiemUsedAttribute":null})", true, R"(IiemUsedAttribute=null)"},
      {R"({"IiemUsedAttribute":[]})", true, R"(IiemUsedAttribute=[])"},
      {R"({"IiemUsedAttribute":{}})", false, R"()"},
      {R"({"IiemUsedAttribute":[1.5]})", false, R"()"},
      {R"({"List_PlayerWeapon":[[1]]})", false, R"()"},
      {R"({"Dic_PlayerTalentList":[[1,2],[3]]})", false, R"(Dic_PlayerTalentList=[[1,2]])"},
      {R"({"Dic_PlayerTalentList":[[1,2,3],[4,5]]})", false, R"(Dic_PlayerTalentList=[[4,5]])"},
      {R"({"Dic_PlayerTalentList":[["a",1],[2,"b"],7,[],null]})", false, R"(Dic_PlayerTalentList=[])"},
      {R"({"Dic_PlayerTalentList":[[1,2],[1,3]]})", true, R"(Dic_PlayerTalentList=[[1,3]])"},
      {R"({"Dic_PlayerTalentList":{}})", false, R"()"},
      {R"({"Dic_PlayerTalentList":null})", true, R"(Dic_PlayerTalentList=null)"},
      {R"({"Dic_PlayerItem":[[1,{"serialid":1,"item_basedata":{"id":5,"name":"n"}}],[2,null],[3,{"serialid":"x","overNum":4}],[4,5],[5,{"list_RandomAtt_Data":[[0,{"rndAttId":1}],[1,null],[2,[]],[3,{"rndValue":1.5}]]}],[6,{"attribute_basedatalist":[1,"x"]}],[7,{"item_basedata":5}],[8,{"item_basedata":{"id":1,"id":"x"}}],[9,{"score":1,"score":2,"junk":{}}]]})", false, R"(Dic_PlayerItem=[[1,{"attribute_basedata":null,"attribute_basedatalist":[],"item_basedata":{"attrndcount":0,"describe":"","dropid":0,"grade":"","icon":0,"id":5,"isuse":0,"level":0,"name":"n","overlimit":0,"pos":0,"quality":0,"sell":0,"type":0},"list_RandomAtt_Data":null,"overNum":0,"score":0,"serialid":1}],[2,null],[3,{"attribute_basedata":null,"attribute_basedatalist":[],"item_basedata":null,"list_RandomAtt_Data":null,"overNum":4,"score":0,"serialid":0}],[5,{"attribute_basedata":null,"attribute_basedatalist":[],"item_basedata":null,"list_RandomAtt_Data":[[0,{"rndAttId":1,"rndAttPos":0,"rndAttType":0,"rndMaxValue":0,"rndValue":0}],[1,null],[3,{"rndAttId":0,"rndAttPos":0,"rndAttType":0,"rndMaxValue":0,"rndValue":0}]],"overNum":0,"score":0,"serialid":0}],[6,{"attribute_basedata":null,"attribute_basedatalist":[],"item_basedata":null,"list_RandomAtt_Data":null,"overNum":0,"score":0,"serialid":0}],[7,{"attribute_basedata":null,"attribute_basedatalist":[],"item_basedata":null,"list_RandomAtt_Data":null,"overNum":0,"score":0,"serialid":0}],[8,{"attribute_basedata":null,"attribute_basedatalist":[],"item_basedata":{"attrndcount":0,"describe":"","dropid":0,"grade":"","icon":0,"id":0,"isuse":0,"level":0,"name":"","overlimit":0,"pos":0,"quality":0,"sell":0,"type":0},"list_RandomAtt_Data":null,"overNum":0,"score":0,"serialid":0}],[9,{"attribute_basedata":null,"attribute_basedatalist":[],"item_basedata":null,"list_RandomAtt_Data":null,"overNum":0,"score":2,"serialid":0}]])"},
      {R"({"Dic_PlayerEquipItem":[[0,{"item_basedata":{"name":"a","name":null}}],[0,{"overNum":2}]]})", false, R"(Dic_PlayerEquipItem=[[0,{"attribute_basedata":null,"attribute_basedatalist":[],"item_basedata":null,"list_RandomAtt_Data":null,"overNum":2,"score":0,"serialid":0}]])"},
      {R"({"Dic_NowShop":[[1,{"isSell":1,"shop_basedata":{"id":3}}],[2,{"isSell":"no"}],[3,[]]]})", false, R"(Dic_NowShop=[[1,{"isSell":1,"shop_basedata":{"costtype":0,"costvalue":0,"id":3,"itemid":0,"limitsell":0,"playerlevel":0,"rndvalue":0,"sellnum":0}}],[2,{"isSell":1,"shop_basedata":null}]])"},
      {R"({"Dic_PlayerItem":[[1,{"list_RandomAtt_Data":{}}],[2,{"list_RandomAtt_Data":[[0,{"rndAttId":1}]],"list_RandomAtt_Data":[[1,{"rndAttId":2}]]}]]})", false, R"(Dic_PlayerItem=[[1,{"attribute_basedata":null,"attribute_basedatalist":[],"item_basedata":null,"list_RandomAtt_Data":null,"overNum":0,"score":0,"serialid":0}],[2,{"attribute_basedata":null,"attribute_basedatalist":[],"item_basedata":null,"list_RandomAtt_Data":[[1,{"rndAttId":2,"rndAttPos":0,"rndAttType":0,"rndMaxValue":0,"rndValue":0}]],"overNum":0,"score":0,"serialid":0}]])"},
  };
  for (const auto& c : cases) {
    // With the text known to be good JSON, a false from the read can only mean that something did
    // not fit.
    ASSERT_TRUE(nlohmann::json::accept(c.text)) << c.text;
    Save_Data record = Played();
    EXPECT_EQ(ReadWhole(c.text, record), c.fits) << c.text;
    // A second Played() has its own list and map, so nothing the read did to the record's can
    // reach the side it is compared with.
    EXPECT_EQ(Changes(Played(), record), c.changes) << c.text;
  }
}

// Shapes read outside a whole Save_Data: fixed arrays, single values, lists of strings, and maps
// with lists or records behind pointers.
TEST(RecordRead, OtherShapes) {
  // A short list is filled up with zeros, so [1,2] gives [1,2,0] and not [1,2,7]. One that is too
  // long or holds a misfit changes nothing, not even the elements before the misfit.
  const struct {
    const char* text;
    bool fits;
    const char* written;
  } arrays[] = {{"[1,2]", true, "[1,2,0]"},      {"[1,2,3]", true, "[1,2,3]"}, {"[1,2,3,4]", false, "[7,7,7]"},
                {"[1,\"x\"]", false, "[7,7,7]"}, {"[]", true, "[0,0,0]"},      {"{}", false, "[7,7,7]"},
                {"null", false, "[7,7,7]"}};
  for (const auto& c : arrays) {
    // Sevens tell an untouched array from one filled with zeros.
    std::array<int, 3> value{7, 7, 7};
    EXPECT_EQ(ReadWhole(c.text, value), c.fits) << c.text;
    EXPECT_EQ(Written(value), c.written) << c.text;
  }
  // One text is read into four types, and the columns hold what each then writes. A refused text
  // leaves the starting values 9, 2.0, true and 5. Null is taken by the optional alone. 4294967296
  // is 2^32, too large for both int types but exact as a float. -0 counts as the whole number 0,
  // so the float comes out as 0.0 without a sign.
  const struct {
    const char* text;
    const char* optionalInt;
    const char* aFloat;
    const char* aBool;
    const char* anUnsigned;
  } scalars[] = {
      {"null", "null", "2.0", "true", "5"},  {"3", "3", "3.0", "true", "3"},
      {"-0", "0", "0.0", "true", "0"},       {"-1", "-1", "-1.0", "true", "5"},
      {"1.5", "9", "1.5", "true", "5"},      {"4294967296", "9", "4294967296.0", "true", "5"},
      {"true", "9", "2.0", "true", "5"},     {"false", "9", "2.0", "false", "5"},
      {"\"x\"", "9", "2.0", "true", "5"},    {"[3]", "9", "2.0", "true", "5"},
  };
// g++ 12 at -O3 takes the engaged optional below for uninitialised once Write is inlined (GCC bug 80635).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
  for (const auto& c : scalars) {
    std::optional<int> optionalInt = 9;
    float aFloat = 2.0f;
    // Starting from true, only the text "false" can show that a bool was really read.
    bool aBool = true;
    unsigned anUnsigned = 5;
    // Whether the text fit is not checked for these four; the value left behind tells it, and
    // ReadWhole still checks that the reader got to the end.
    ReadWhole(c.text, optionalInt);
    ReadWhole(c.text, aFloat);
    ReadWhole(c.text, aBool);
    ReadWhole(c.text, anUnsigned);
    EXPECT_EQ(Written(optionalInt), c.optionalInt) << c.text;
    EXPECT_EQ(Written(aFloat), c.aFloat) << c.text;
    EXPECT_EQ(Written(aBool), c.aBool) << c.text;
    EXPECT_EQ(Written(anUnsigned), c.anUnsigned) << c.text;
  }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  std::vector<std::string> words{"old"};
  // The list read takes the place of "old" instead of being added after it.
  EXPECT_TRUE(ReadWhole("[\"a\",\"\\u00e9\"]", words));
  EXPECT_EQ(words, (std::vector<std::string>{"a", "\xc3\xa9"}));
  // "b" fits, but the 1 after it spoils the list, so the words of the read before stay.
  EXPECT_FALSE(ReadWhole("[\"b\",1]", words));
  EXPECT_EQ(words, (std::vector<std::string>{"a", "\xc3\xa9"}));
  // A list that does not fit is not kept even inside a map entry.
  std::map<int, std::shared_ptr<std::vector<int>>> lists;
  // Null is a valid list pointer and keeps its entry 2. Entries 3 and 4 are dropped with their
  // keys, not kept as null.
  EXPECT_FALSE(ReadWhole("[[1,[1]],[2,null],[3,[\"x\"]],[4,{}]]", lists));
  EXPECT_EQ(Written(lists), "[[1,[1]],[2,null]]");
  // The slot map of the other save mode: a slot record keeps the fields that fit.
  std::map<std::string, std::shared_ptr<Save_Data>> slots;
  // The empty string is a key like any other. "b" is dropped because 5 is no record, which leaves
  // three slots.
  EXPECT_FALSE(ReadWhole("[[\"\",{\"GemNum\":3}],[\"a\",null],[\"b\",5],[\"c\",{\"GemNum\":\"x\",\"PlayerLevel\":4}]]", slots));
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots.at("")->GemNum, 3);
  EXPECT_FALSE(slots.at("a"));
  // A slot's record starts out new, so the misfit leaves the default of 100.
  EXPECT_EQ(slots.at("c")->GemNum, 100);
  EXPECT_EQ(slots.at("c")->PlayerLevel, 4);
}

TEST(SaveStoreFromText, HoldsTheFileAsTheLibraryReadsIt) {
  const TempFolder folder("record_read");
  const auto file = folder.Path() / "SaveData.json";
  // A mark, spaces, a key given twice, "value" before "type", extra members,
  // an entry that is no object, an escaped key, and a zero byte past the end.
  const std::string text = std::string("\xEF\xBB\xBF {\n \"b\" : {\"type\":\"System.Int32\",\"value\":1},\n") +
                           "\"b\":{\"value\":[1, 2.50, \"\\u00e9\"],\"x\":{},\"type\":\"T\"},\"c\":7,\"\\u0061\":" +
                           "{\"type\":\"System.Int32\",\"value\":-4,\"type\":5},\"d\":{\"type\":\"System.Int32\",\"value\":12}}" +
                           std::string("\0junk", 5);
  { std::ofstream(file, std::ios::binary) << text; }
  // The library takes a zero byte as the end of its input, so it can parse the same text, junk
  // included, and serve as the model.
  const nlohmann::json tree = nlohmann::json::parse(text);
  // The stream above was a temporary, closed at the end of its statement, so the store finds a
  // complete file.
  platform::SaveStore store(file);
  ASSERT_TRUE(store.FileExists());
  // The whole text comes out as the library dumps it: keys sorted, one entry per key, no spaces,
  // and 2.50 written as 2.5.
  EXPECT_EQ(store.Text(), tree.dump());
  for (const char* key : {"a", "b", "c", "d"}) EXPECT_TRUE(store.KeyExists(key)) << key;
  EXPECT_FALSE(store.KeyExists("e"));
  EXPECT_EQ(store.Load("b", "T"), nlohmann::json::parse("[1,2.5,\"\\u00e9\"]"));
  // The value's own text is handed out as it stands in the file, with its space, 2.50 and the
  // escape. Compare it as parsed JSON, not as bytes, with anything the library has written.
  EXPECT_EQ(store.ValueText("b", "T"), "[1, 2.50, \"\\u00e9\"]");
  EXPECT_FALSE(store.LoadInt("b"));  // the later "b" counts
  EXPECT_FALSE(store.ValueText("a", "System.Int32"));  // its last "type" is no string
  // "c" is a key with the bare value 7, so KeyExists says yes while there is no type or value to
  // load.
  EXPECT_FALSE(store.Load("c", "System.Int32"));
  EXPECT_EQ(store.LoadInt("d"), 12);
  // Saved values take the place of the file's, in the file's key order.
  store.BeginBatch();
  // The keys are saved as d, c, 0, b on purpose: the text must still come out in the order 0, a,
  // b, c, d, with the new "0" ahead of the file's own entries.
  store.SaveText("d", "System.Int32", "13");
  store.SaveInt("c", 8);
  store.SaveText("0", "System.Int32", "0");
  store.SaveText("b", "T", "[]");
  store.EndBatchUnwritten();
  // The same four changes made to the library's tree give the expected text, so both the order and
  // the spelling are checked against the library again.
  nlohmann::json expected = tree;
  expected["d"] = {{"type", "System.Int32"}, {"value", 13}};
  expected["c"] = {{"type", "System.Int32"}, {"value", 8}};
  expected["0"] = {{"type", "System.Int32"}, {"value", 0}};
  expected["b"] = {{"type", "T"}, {"value", nlohmann::json::array()}};
  // Only "a" is left of the file's own text.
  EXPECT_EQ(store.Text(), expected.dump());
  // An entry handed over as text loads as a number like one saved through SaveInt.
  EXPECT_EQ(store.LoadInt("d"), 13);
  EXPECT_EQ(store.Load("b", "T"), nlohmann::json::array());
  EXPECT_TRUE(store.KeyExists("a"));
}

}  // namespace
