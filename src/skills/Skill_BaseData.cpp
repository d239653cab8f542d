/*
 * Gives the skill row's columns by name, each bound to the Skill_BaseData member that holds it, as
 * one shared list.
 */
#include "skills/Skill_BaseData.h"

#include "core/Record_FieldOf.h"

const Record_FieldList<Skill_BaseData>& Skill_BaseData::Fields() {
  using F = Record_Field<Skill_BaseData>;
  using S = Skill_BaseData;
  // The first call fills this static and later calls return the same list, so callers may keep the
  // reference while the program runs.
  static const Record_FieldList<Skill_BaseData> fields = {
      F::Of("id", &S::id),
      F::Of("name", &S::name),
      F::Of("description", &S::description),
      F::Of("level", &S::level),
      F::Of("coolTime", &S::coolTime),
      F::Of("cost", &S::cost),
      F::Of("nextBatterid1", &S::nextBatterid1),
      F::Of("nextBatterid2", &S::nextBatterid2),
      F::Of("nextBatterid3", &S::nextBatterid3),
      F::Of("nextBatterid4", &S::nextBatterid4),
      F::Of("nextBatterid5", &S::nextBatterid5),
      F::Of("prefabName", &S::prefabName),
      F::Of("animationName", &S::animationName),
      F::Of("hitFxName", &S::hitFxName),
      F::Of("skilltype", &S::skilltype)};
  return fields;
}
