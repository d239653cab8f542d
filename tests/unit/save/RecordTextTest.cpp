// The save's values written straight as text must be the very bytes the JSON
// tree dumps to, so files stay the same for old and new readers alike.
#include "core/Record_Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "items/Item_Data.h"
#include "platform/FileText.h"
#include "platform/SaveStore.h"
#include "save/Save_Data.h"
#include "support/TempFolder.h"

namespace {

// Compact, with non-ASCII characters left as they are. The replace handler matters: by default the
// library throws on bad UTF-8, such as the \xff in Piece's name, where this puts the replacement
// character.
std::string Dumped(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

template <class V>
std::string Written(const V& value) {
  std::string out;
  Record_Text::Write(value, out);
  return out;
}

// An item with something awkward in each kind of member: a negative score, a name that needs
// escaping, nested records left at their defaults, a null map entry and both ends of the int
// range.
std::shared_ptr<Item_Data> Piece(int serial) {
  auto item = std::make_shared<Item_Data>();
  item->serialid = serial;
  item->overNum = 3;
  item->score = -17;
  item->item_basedata = std::make_shared<Item_BaseData>();
  item->item_basedata->id = 101000;
  item->item_basedata->name = "Schwert \"Ä\"\n\t\x01 \xff broken";  // escapes, non-ASCII, bad UTF-8
  item->attribute_basedata = std::make_shared<Attribute_BaseData>();
  item->list_RandomAtt_Data = std::make_shared<Item_RndAttMap>();
  (*item->list_RandomAtt_Data)[2] = std::make_shared<Item_RndAttData>();
  (*item->list_RandomAtt_Data)[5] = nullptr;
  item->attribute_basedatalist = {1, -2, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
  return item;
}

TEST(RecordText, WritesWhatTheTreeDumps) {
  Save_Data record;
  record.Gold_L = std::numeric_limits<std::int64_t>::min();
  record.Language = "zh-简体";
  record.IiemUsedAttribute = std::make_shared<std::vector<int>>(std::vector<int>{});
  record.Array_PlayerStrengthen = std::make_shared<std::vector<int>>(std::vector<int>{0, 9, -1});
  record.Dic_PlayerItem = std::make_shared<Save_ItemMap>();
  (*record.Dic_PlayerItem)[0] = Piece(0);
  (*record.Dic_PlayerItem)[7] = Piece(7);
  (*record.Dic_PlayerItem)[9] = nullptr;
  record.Dic_PlayerTalentList = std::make_shared<Save_TalentMap>(Save_TalentMap{{1, 2}, {-3, 4}});
  // Going field by field lets a failure name the field whose two writers disagree.
  for (const auto& field : Save_Data::Fields()) {
    std::string text;
    field.WriteText(record, text);
    EXPECT_EQ(text, Dumped(field.ToJson(record))) << field.name;
  }
  EXPECT_EQ(Written(*Piece(4)), Dumped(Record_Json::ToJson(*Piece(4))));
}

TEST(RecordText, NumbersAsTheTreeDumpsThem) {
  // JSON has no NaN or infinity, and the library dumps both as null, so the direct writer must as
  // well.
  for (const double v : {0.0, -0.0, 1.0, 0.1, 1e15, 1e16, 1e-5, 123456.789, 3.4e38, std::nan(""),
                         std::numeric_limits<double>::infinity()})
    EXPECT_EQ(Written(v), Dumped(nlohmann::json(v))) << v;
  // The tree holds a float as a double, so 0.1f must be written as 0.10000000149011612 and not as
  // 0.1.
  for (const float v : {0.1f, 2.5f, -7.0f, 1e-7f}) EXPECT_EQ(Written(v), Dumped(nlohmann::json(v))) << v;
  EXPECT_EQ(Written(std::numeric_limits<std::uint64_t>::max()),
            Dumped(nlohmann::json(std::numeric_limits<std::uint64_t>::max())));
  EXPECT_EQ(Written(true), "true");
}

// Two stores get the same entries, one as trees and one as ready text, and their files must match
// byte for byte. The keys come unsorted, and one holds a quote that has to be escaped.
TEST(SaveStoreText, TextEntriesAndTreeEntriesMakeTheTreesFile) {
  const TempFolder temp("record_text");
  const auto& folder = temp.Path();
  platform::SaveStore tree(folder / "tree.json");
  platform::SaveStore text(folder / "text.json");
  const nlohmann::json bag = nlohmann::json::parse(R"([[1,{"a":"\u00e9","b":[1,2.5,null]}]])");
  tree.BeginBatch();
  text.BeginBatch();
  for (const char* key : {"b", "a\"quoted", "Z", "zz"}) {
    tree.Save(key, "T", bag);
    text.SaveText(key, "T", Dumped(bag));
  }
  tree.SaveInt("m", 5);
  text.SaveInt("m", 5);
  tree.EndBatch();
  text.EndBatch();
  // Both batches must have ended by now, as the files on disk are compared.
  EXPECT_EQ(platform::FileText::Read(folder / "tree.json"), platform::FileText::Read(folder / "text.json"));
  // Read back either way, by this store and a fresh one.
  EXPECT_EQ(text.Load("zz", "T"), bag);
  // The key exists, but asking under another type name gives nothing.
  EXPECT_FALSE(text.Load("zz", "other"));
  // A new store has no entries saved in memory, so these loads prove what the file holds.
  platform::SaveStore again(folder / "text.json");
  EXPECT_EQ(again.Load("a\"quoted", "T"), bag);
  EXPECT_EQ(again.LoadInt("m"), 5);
  // A tree save over a text entry replaces it.
  text.SaveInt("zz", 1);
  EXPECT_EQ(text.LoadInt("zz"), 1);
}

}  // namespace
