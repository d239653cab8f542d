#pragma once
// What the buff engine needs of the buff view: icons on fighters. The view
// registers itself in `instance`; while it is null no icon is made.
#include <memory>

#include "platform/NodeRef.h"

struct Buff_Data;

class IBuffView {
 public:
  virtual ~IBuffView() = default;
  // Makes the icon on the record's target when its row is shown (isshow 1),
  // and sets the record's sbuff_cell and node_buff.
  virtual void Create_BuffCell(const std::shared_ptr<Buff_Data>& _buff_Data) = 0;
  virtual void Destroy_Buff(const platform::NodeRef& gameObject) = 0;

  static inline IBuffView* instance = nullptr;
};
