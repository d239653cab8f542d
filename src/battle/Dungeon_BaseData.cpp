/*
 * Ties the columns of a dungeon row to the struct's members and looks up an int column by its name
 * at run time. Both rest on the one list from Fields, so a column missing there cannot be found by
 * name.
 */
#include "battle/Dungeon_BaseData.h"

#include "core/Record_FieldOf.h"

#include <variant>

std::optional<int> Dungeon_BaseData::Get_IntColumn(std::string_view column) const {
  for (const auto& field : Fields()) {
    if (field.name != column) continue;
    // The variant holds a pointer to a member, and only the int kind matches. "Monster3" therefore
    // gives a value, while "name" exists but gives none.
    if (auto member = std::get_if<int Dungeon_BaseData::*>(&field.scalar)) return this->*(*member);
    return std::nullopt;
  }
  return std::nullopt;
}

const Record_FieldList<Dungeon_BaseData>& Dungeon_BaseData::Fields() {
  using F = Record_Field<Dungeon_BaseData>;
  using D = Dungeon_BaseData;
  static const Record_FieldList<Dungeon_BaseData> fields = {
      F::Of("id", &D::id),             F::Of("name", &D::name),         F::Of("Scense", &D::Scense),
      F::Of("Monster0", &D::Monster0), F::Of("Monster1", &D::Monster1), F::Of("Monster2", &D::Monster2),
      F::Of("Monster3", &D::Monster3), F::Of("Monster4", &D::Monster4), F::Of("Monster5", &D::Monster5),
      F::Of("Monster6", &D::Monster6), F::Of("Monster7", &D::Monster7), F::Of("Monster8", &D::Monster8),
      F::Of("produce1", &D::produce1), F::Of("num1", &D::num1),         F::Of("produce2", &D::produce2),
      F::Of("num2", &D::num2),         F::Of("produce3", &D::produce3), F::Of("num3", &D::num3)};
  return fields;
}
