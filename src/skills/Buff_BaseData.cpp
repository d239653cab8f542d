/*
 * Ties each column name of a buff row to the Buff_BaseData member that holds it, in one shared
 * list. A member without an entry here is out of reach for code that works through Fields().
 */
#include "skills/Buff_BaseData.h"

#include "core/Record_FieldOf.h"

const Record_FieldList<Buff_BaseData>& Buff_BaseData::Fields() {
  using F = Record_Field<Buff_BaseData>;
  using B = Buff_BaseData;
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and later calls cost no rebuild.
  static const Record_FieldList<Buff_BaseData> fields = {
      F::Of("id", &B::id),
      F::Of("name", &B::name),
      F::Of("description", &B::description),
      F::Of("isshow", &B::isshow),
      F::Of("attackTarget", &B::attackTarget),
      F::Of("stateType", &B::stateType),
      F::Of("targetType", &B::targetType),
      F::Of("targetValue", &B::targetValue),
      F::Of("triggerType", &B::triggerType),
      F::Of("selectorType", &B::selectorType),
      F::Of("selectorDistance", &B::selectorDistance),
      F::Of("selectorAngleOrWidth", &B::selectorAngleOrWidth),
      F::Of("selectorFunction", &B::selectorFunction),
      F::Of("overlying", &B::overlying),
      F::Of("continued", &B::continued),
      F::Of("probability", &B::probability),
      F::Of("removeType", &B::removeType),
      F::Of("functionType", &B::functionType),
      F::Of("effectType", &B::effectType),
      F::Of("value", &B::value),
      F::Of("percent", &B::percent),
      F::Of("icon", &B::icon),
      F::Of("fxprefabName", &B::fxprefabName)};
  return fields;
}
