#pragma once
// The talent list on the talent screen: one cell per talent with its icon,
// level and can-level mark, the talent tab's red dot, and the level price
// shown in the detail panel.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/NodeRef.h"

namespace platform {
class Image;
class Node;
class ScrollRect;
}  // namespace platform

struct Talent_Data;

class sTalent_Logic : public platform::Behaviour {
 public:
  static sTalent_Logic* instance;

  // The list's content and scroll view, found through "ScrollView_Skill".
  platform::NodeRef content;
  platform::ScrollRect* scrollRect = nullptr;
  std::string path = "Prefabs/UI/TalentCell";
  std::shared_ptr<std::map<int, int>> point_talentList;
  const std::map<int, std::shared_ptr<Talent_Data>>* player_talentList = nullptr;
  // Talent id -> its cell.
  std::map<int, platform::NodeRef> node_talentList;
  // The price cells now shown in the detail panel.
  std::vector<platform::NodeRef> talentMaterialList;

  ~sTalent_Logic() override;
  void Awake() override;
  void OnDestroy() override;

  // Builds the cells once, in id order, and scrolls to the list's end.
  void Create_SkillList();
  // Refreshes the marks and (while points are left) the level labels, sets
  // the talent tab's red dot; true when some talent can be levelled now.
  bool Show_AddIconToList();
  void Updata_TalentPoint() { Show_AddIconToList(); }
  // A talent the rules keep shut for too few spent points looks locked and
  // says how many it needs.
  void Update_Locks();
  // Opens the detail panel for the talent.
  void TalentClick(int _id);
  // The next level's price (material and gold) as two item cells under _materList.
  void Update_materiale(platform::Node* _materList, const std::shared_ptr<Talent_Data>& _talent_Data);
  void Delete_talentMaterialList();

  // The glow colour of a quality index: its item colour at alpha 0.7.
  static platform::Color GlowColorOf(int quality);
  // Colours a glow image: its tint and, when it is drawn as a ring, the ring and a faint fill.
  static void Set_Glow(platform::Image* glow, int quality);

 private:
  // The scroll view and its content; safe to call again (the view may be built before it wakes).
  void Find_Parts();
};
