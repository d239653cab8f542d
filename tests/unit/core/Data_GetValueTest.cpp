/*
 * Checks how a row of a text table is copied into a record object through the record's own field
 * list. Loader publishes a config object holding one table, "fixture", and Load fills a new record
 * for an id and hands back what the cache then holds. The rows differ in the form of their cells,
 * so a test picks the ids that show its rule: plain values, "false" cells, signs and blanks, or
 * text that is no integer.
 */
#include "core/Data_GetValue.h"

#include "core/Record_FieldOf.h"

#include <gtest/gtest.h>

#include "platform/Log.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

// The defaults differ from what a failed parse gives, so a test can tell a field left alone (hp
// -1) from one set to zero.
struct Fixture_BaseData {
  int id = 0;
  std::string name = "unset";
  int hp = -1;
  float rate = 0.5f;
  static const Record_FieldList<Fixture_BaseData>& Fields() {
    using F = Record_Field<Fixture_BaseData>;
    static const Record_FieldList<Fixture_BaseData> fields = {
        F::Of("id", &Fixture_BaseData::id), F::Of("name", &Fixture_BaseData::name),
        F::Of("hp", &Fixture_BaseData::hp), F::Of("rate", &Fixture_BaseData::rate)};
    return fields;
  }
};

using Cache = std::map<int, std::shared_ptr<Fixture_BaseData>>;

class Loader : public testing::Test {
 protected:
  void SetUp() override {
    // The load call takes no config object, so the one under test is published here. TearDown
    // clears the pointer before the member it points to is destroyed.
    sRoot_ConfigManger::instance = &config;
    // Columns in another order than the fields, plus one the record lacks.
    config.AddTable("fixture", "id,extra,rate,hp,name\r\n"
                               "1,x,1.25,30,Slime\r\n"
                               "2,x,false,false,false\r\n"
                               "3,x,0, -12 ,a\r\n"
                               "4,x,0,+7,b\r\n"
                               "5,x,0,abc,c\r\n"
                               "6,x,0,2147483648,d\r\n"
                               "7,x,0,,e\r\n");
  }
  void TearDown() override { sRoot_ConfigManger::instance = nullptr; }

  std::shared_ptr<Fixture_BaseData> Load(int id) {
    Data_GetValue::GetTableData_To_Class(id, "fixture", cache, std::make_shared<Fixture_BaseData>());
    return cache[id];
  }

  sRoot_ConfigManger config;
  Cache cache;
};

TEST_F(Loader, FillsFieldsByColumnName) {
  const auto row = Load(1);
  EXPECT_EQ(row->id, 1);
  EXPECT_EQ(row->name, "Slime");
  EXPECT_EQ(row->hp, 30);
  EXPECT_FLOAT_EQ(row->rate, 1.25f);
}

TEST_F(Loader, SecondLoadOfAnIdReturnsTheCacheAndLeavesTheNewRecordAlone) {
  const auto first = std::make_shared<Fixture_BaseData>();
  const auto second = std::make_shared<Fixture_BaseData>();
  Data_GetValue::GetTableData_To_Class(1, "fixture", cache, first);
  Cache& result = Data_GetValue::GetTableData_To_Class(1, "fixture", cache, second);
  EXPECT_EQ(&result, &cache);
  EXPECT_EQ(cache[1], first);
  EXPECT_EQ(second->name, "unset");
  EXPECT_EQ(second->hp, -1);
}

TEST_F(Loader, FalseCellKeepsTheConstructorValue) {
  const auto row = Load(2);
  EXPECT_EQ(row->id, 2);
  EXPECT_EQ(row->name, "unset");
  EXPECT_EQ(row->hp, -1);
  EXPECT_FLOAT_EQ(row->rate, 0.5f);
}

TEST_F(Loader, IntegerCellsAllowSignAndSurroundingWhiteSpace) {
  EXPECT_EQ(Load(3)->hp, -12);
  EXPECT_EQ(Load(4)->hp, 7);
}

TEST_F(Loader, NonIntegerCellLogsTableIdAndColumnAndGivesZero) {
  // Row 5 holds letters, row 6 a number one above the largest 32-bit int, and row 7 an empty cell.
  // The capture is made anew for each id, so the count of 1 is per load.
  for (const int id : {5, 6, 7}) {
    LogCapture log;
    EXPECT_EQ(Load(id)->hp, 0) << id;
    ASSERT_EQ(log.Count(LogLevel::Error), 1u) << id;
    const std::string line = log.Texts(LogLevel::Error)[0];
    EXPECT_NE(line.find("fixture"), std::string::npos) << line;
    EXPECT_NE(line.find("id " + std::to_string(id)), std::string::npos) << line;
    EXPECT_NE(line.find("column hp"), std::string::npos) << line;
  }
}

TEST_F(Loader, MissingRowIsReportedOncePerFieldAndIntegersBecomeZero) {
  LogCapture log;
  // No row has id 99, so the lookups answer with the not-found text. The string field keeps that
  // text as its value, while hp turns it into 0.
  const auto row = Load(99);
  EXPECT_EQ(row->hp, 0);
  EXPECT_EQ(row->name, "数据查找不到！");
  // One lookup error per field, no second error for the unparsable text.
  EXPECT_EQ(log.Count(LogLevel::Error), 4u);
}

}  // namespace
