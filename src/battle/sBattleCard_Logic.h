#pragma once
// The card board of the battle panel: deals monster and event cards into
// three rows of three, ends a row (top row out, the rest up, a new bottom row
// one layer deeper), resolves card clicks and pays kill rewards.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/Board_Save.h"
#include "battle/Card_Data.h"
#include "battle/IBattleCardView.h"
#include "platform/Behaviour.h"
#include "platform/NodeRef.h"
#include "platform/Routine.h"
#include "platform/Vec3.h"

class RandomController;

namespace platform {
class Label;
class Node;
}  // namespace platform

class sBattleCard_Logic : public platform::Behaviour, public IBattleCardView {
 public:
  sBattleCard_Logic();
  ~sBattleCard_Logic() override;

  std::shared_ptr<RandomController> randomcontroller;
  // The one board (IBattleCardView::intance is the same object for the logic).
  static inline sBattleCard_Logic* intance = nullptr;
  // The cards in dealing order; the first three are the top row.
  std::vector<std::shared_ptr<Card_Data>> BattleCardList;
  // Board position (1..9) -> local position under "BattleMask/MonsterList".
  std::map<int, platform::Vec3> BattlePosList;
  std::string path_CardCell = "Prefabs/UI/CardCell";
  std::string icon_path = "UI/Common/";
  platform::NodeRef node_MonsterList;
  // Dungeon offset of the cards being dealt.
  int Load = 0;
  int nowdungeon = 0;
  // Record layer number as last shown.
  int maxdungeon = 0;
  // Board position of the card being dealt.
  int NowCardCellId = 0;
  int maxCard = 3;
  // Height of one row.
  float MovePos = 0.0f;
  platform::Label* Text_DungeonDic = nullptr;
  platform::Label* Text_DungeonDicMax = nullptr;
  platform::Label* Text_DungeonDicRand = nullptr;
  platform::Label* Text_Gold = nullptr;
  // 1 while a new bottom row is dealt one row below its final place.
  int IsWave = 0;
  std::vector<int> Type_RandCard{0, 1, 2, 3, 4, 5};
  std::vector<int> weights_RandCardType{70, 0, 0, 10, 10, 10};
  // Kind of the card clicked last (0 after a monster card).
  int NowClickType = 0;
  float DOScaleTime = 0.5f;
  float nextCardTime = 0.3f;
  float moveTime = 0.8f;
  int nowsence = 0;
  int randbypower = 0;
  int attItemCost = 5000;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  // IBattleCardView.
  void InitCreate_CardList() override;
  void Clear_CardList() override;
  void Next_Wave() override;
  void Dorp_Monster(const std::shared_ptr<Monster_Data>& monster_Data) override;

  // Local position of a board position; one row lower while IsWave is 1.
  platform::Vec3 Get_MovePos(int _NowCardCellId) const;
  std::shared_ptr<Card_Data> Create_CardCell(int _pos);
  void Create_WaveCard();
  void Get_BattlePos();
  // Shrinks the node to 0.1 in DOScaleTime, then destroys it.
  void RemoveAndShrink(platform::Node* node);

  void Event_MonsterCell(const std::shared_ptr<Monster_Data>& _monster_Data);
  void Event_ShopCell(const std::shared_ptr<Card_Data>& _card_Data);
  void Event_RestCell(const std::shared_ptr<Card_Data>& _card_Data);
  void Event_TreasureCell(const std::shared_ptr<Card_Data>& _card_Data);
  void Event_RandEventCell(const std::shared_ptr<Card_Data>& _card_Data);

  int Rand_BattleCard();
  void Cell_Monster(Card_Data& card);
  void Cell_Shop(const std::shared_ptr<Card_Data>& card);
  void Cell_Treasure(const std::shared_ptr<Card_Data>& card);
  void Cell_Rest(const std::shared_ptr<Card_Data>& card);
  void Cell_RandEvent(const std::shared_ptr<Card_Data>& card);
  // The view of an event card.
  void CreateCell(Card_Data& _card_Data);
  void Update_DungeonText();
  // The layer and the new bottom row, for the page's live region.
  void Announce_NewRow() const;
  // A card as a screen reader says it: "Cellar Brute, life 165 of 165", an
  // event card as what it does and what it costs.
  static std::string Spoken_Name(const platform::Node* card);
  void Create_NextCard();
  void Move_CardCell();

  // True between the end of a row and the deal of the next one.
  bool IsNextRowPending() const { return nextRowPending_; }

  // The board as it stands, for the file beside the save.
  Board_Save::Board Capture() const;
  // Puts a saved board back when it belongs to the current layer and record
  // and every card fits the tables; false (nothing changed) otherwise. A
  // board saved between a row's end and the next deal gets that deal now.
  bool Restore(const Board_Save::Board& saved);

 private:
  platform::Routine NextCardAfterDelay();
  platform::Node* Board() const;
  platform::Node* MakeEventCell(Card_Data& card);
  // Marks an event card taken (faded, no more taps); false when it already was.
  bool Take(const std::shared_ptr<Card_Data>& card);

  // The click listener of an event card, by its kind.
  void Listen(const std::shared_ptr<Card_Data>& card);
  // Whether a saved card can be put back as it was.
  bool Fits(const Board_Save::Card& card) const;
  std::shared_ptr<Card_Data> Restore_Card(const Board_Save::Card& saved);

  platform::RoutineHandle nextRow_;
  // The first deal of a run may resume the saved board; later deals (after
  // a defeat) never do.
  bool firstDeal_ = true;
  int writer_ = 0;
  bool nextRowPending_ = false;
  // Event cards get unique node names so their tweens never share an id.
  int eventSerial_ = 0;
};
