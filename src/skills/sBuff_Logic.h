#pragma once
// Buff icons on fighters (under each fighter's "Buff_List"), and the node the
// buff effect timers run on.
#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/NodeRef.h"
#include "skills/IBuffView.h"

class sBuff_Logic : public platform::Behaviour, public IBuffView {
 public:
  static inline sBuff_Logic* instance = nullptr;
  std::string path_BuffCell = "Prefabs/UI/BuffCell";
  std::string icon_path = "UI/Buff/";

  ~sBuff_Logic() override;
  void Awake() override;
  void OnDestroy() override;

  void Create_BuffCell(const std::shared_ptr<Buff_Data>& _buff_Data) override;
  void Destroy_Buff(const platform::NodeRef& gameObject) override;

 private:
  void Unregister();
};
