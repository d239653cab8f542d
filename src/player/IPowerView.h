#pragma once
// The power label. The view registers itself in `instance`; null until then.
class IPowerView {
 public:
  virtual ~IPowerView() = default;
  virtual void Update_Power(int _Power) = 0;

  static inline IPowerView* instance = nullptr;
};
