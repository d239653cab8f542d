/*
 * Recorders register themselves as their interface's instance when built and clear it when
 * destroyed, so a test keeps one alive while the reward rules run and then reads what was called.
 * Both AwardTips forms add one entry to lists and one to titles, so equal indexes belong to the
 * same call.
 */
#pragma once
// Stand-ins for the views the reward rules call, recording each call.
#include <string>
#include <utility>
#include <vector>

#include "core/IAwardView.h"
#include "rewards/IShopView.h"
#include "core/IGameDataChange.h"

class RecordingAwardView : public IAwardView {
 public:
  RecordingAwardView() { instance = this; }
  ~RecordingAwardView() override { instance = nullptr; }
  void AwardTips(const std::vector<std::pair<int, int>>& itemlist, const std::string& Str) override {
    lists.push_back(itemlist);
    titles.push_back(Str);
  }
  void AwardTips(int itemId, int num, const std::string& Str) override {
    lists.push_back({{itemId, num}});
    titles.push_back(Str);
  }
  std::vector<std::vector<std::pair<int, int>>> lists;
  std::vector<std::string> titles;
};

class RecordingShopView : public IShopView {
 public:
  RecordingShopView() { instance = this; }
  ~RecordingShopView() override { instance = nullptr; }
  void Init_ShopList() override { ++builds; }
  int builds = 0;
};

class RecordingGameDataChange : public IGameDataChange {
 public:
  RecordingGameDataChange() { instance = this; }
  ~RecordingGameDataChange() override {
    // Another recorder may have taken over instance since, and it must stay registered when this
    // one goes.
    if (instance == this) instance = nullptr;
  }
  bool HasGameDataChangeSubscribers() const override { return true; }
  void RaiseGameDataChange(int code) override { codes.push_back(code); }
  std::vector<int> codes;
};
