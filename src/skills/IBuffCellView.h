#pragma once
// A buff icon as the buff engine sees it: it shows a stack count.
class IBuffCellView {
 public:
  virtual ~IBuffCellView() = default;
  virtual void Update_BuffText(int _value) = 0;
};
