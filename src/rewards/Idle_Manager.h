#pragma once
// Gold without fighting: a little every second while the game runs, and a
// lump sum for the time away (at most 480 minutes) plus a daily gem bonus,
// granted once per run at login.
class Idle_Manager {
 public:
  // Seconds away, measured at login; back to 0 once the offline award is granted.
  int OfflineTime = 0;

  // Stamps the login, measures the time away and grants the offline award.
  // Called once, when the player leaves the login panel.
  void Login();
  // Silent gold for one second of play: num1 of the current dungeon / 60.
  void Add_IdleAward();

  // The page went to the background (or is closing, or frozen): a phone may
  // end it now without a quit, so the record is written with the logout
  // stamp at this moment.
  void Page_Hidden();
  // The hidden page is shown again, not killed: the time it was hidden is paid
  // as a login pays it (the same award panel, once; under a minute pays
  // nothing). Frames do not run while hidden, so the idle award never paid it.
  void Page_Shown();
  // Between Page_Hidden and Page_Shown.
  bool Hidden() const { return hidden_; }

  void Set_LoginTime();
  void Calculation_OfflineTime();
  void Calculation_OfflineAward();

  // Cap of the offline award in minutes.
  static constexpr int MaxOfflineMinutes = 480;

  // What `minutes` away would pay now: the award's own sum, from the record
  // layer's gold rate, with the gold talent.
  int Offline_Gold(int minutes) const;
  // The gold the idle award adds each second at the current layer.
  int Idle_GoldPerSecond() const;
  // What the last offline award of this run paid: minutes (-1: none yet) and gold.
  int LastAwayMinutes = -1;
  int LastAwayGold = 0;

 private:
  bool hidden_ = false;
};
