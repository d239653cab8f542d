/*
 * Lets the ten groups of a drop row be read by number instead of by member name. One table of
 * member pointers serves both the Group_ accessors and Fields(), which adds a matching table of
 * names. The two tables must keep the same order.
 */
#include "items/Item_DropBaseData.h"

#include "core/Record_FieldOf.h"

namespace {
using Member = int Item_DropBaseData::*;
using D = Item_DropBaseData;

// Group columns in the row's order: item, num, weight for groups 1..10.
constexpr Member kGroups[D::GroupCount][3] = {
    {&D::item1, &D::num1, &D::weight1}, {&D::item2, &D::num2, &D::weight2},
    {&D::item3, &D::num3, &D::weight3}, {&D::item4, &D::num4, &D::weight4},
    {&D::item5, &D::num5, &D::weight5}, {&D::item6, &D::num6, &D::weight6},
    {&D::item7, &D::num7, &D::weight7}, {&D::item8, &D::num8, &D::weight8},
    {&D::item9, &D::num9, &D::weight9}, {&D::item10, &D::num10, &D::weight10}};

int GroupColumn(const D& row, int group, int column) {
  // Groups count from 1 but the table from 0: group 3, column 2 reads kGroups[2][2], which is
  // weight3. The column is not checked, so callers must pass 0, 1 or 2.
  if (group < 1 || group > D::GroupCount) return 0;
  return row.*kGroups[group - 1][column];
}
}  // namespace

int Item_DropBaseData::Group_Item(int group) const { return GroupColumn(*this, group, 0); }
int Item_DropBaseData::Group_Num(int group) const { return GroupColumn(*this, group, 1); }
int Item_DropBaseData::Group_Weight(int group) const { return GroupColumn(*this, group, 2); }

const Record_FieldList<Item_DropBaseData>& Item_DropBaseData::Fields() {
  using F = Record_Field<Item_DropBaseData>;
  static const Record_FieldList<Item_DropBaseData> fields = [] {
    static const char* const kNames[D::GroupCount][3] = {
        {"item1", "num1", "weight1"}, {"item2", "num2", "weight2"}, {"item3", "num3", "weight3"},
        {"item4", "num4", "weight4"}, {"item5", "num5", "weight5"}, {"item6", "num6", "weight6"},
        {"item7", "num7", "weight7"}, {"item8", "num8", "weight8"}, {"item9", "num9", "weight9"},
        {"item10", "num10", "weight10"}};
    Record_FieldList<Item_DropBaseData> list = {F::Of("id", &D::id), F::Of("dic", &D::dic),
                                                F::Of("droptotal", &D::droptotal)};
    // Names and members are walked with the same two indexes, so swapping an entry in just one
    // table would bind a column to the wrong member.
    for (int g = 0; g < D::GroupCount; ++g)
      for (int c = 0; c < 3; ++c) list.push_back(F::Of(kNames[g][c], kGroups[g][c]));
    list.push_back(F::Of("type", &D::type));
    return list;
  }();
  return fields;
}
