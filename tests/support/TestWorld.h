#pragma once
// The base of the rule fixtures: an empty data folder of the test's own, a
// log capture, fixture tables, the services and a bare root on which a test
// builds just the parts its rules stand on (in the root's own order).
// Everything is undone when the fixture goes: the root, the services, the
// engine, the tables, a fake clock, seeded draws, the data folder and every
// class-wide instance.
//
//   class ItemsTest : public TestWorld {
//    protected:
//     ItemsTest() : TestWorld("items") {}
//     void StartWorld() { StartServices(); Build({Part::Random, Part::Item}); }
//   };
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/sRoot_InitRoot.h"
#include "platform/Log.h"
#include "save/Money.h"
#include "save/Save_Data.h"
#include "support/TempFolder.h"

class TestWorld : public ::testing::Test {
 public:
  using Part = sRoot_InitRoot::Part;

  // A fixture table in place of "Config/csv/<name>"; the first row is the
  // header. Rows end with CR LF as the shipped tables do.
  static void Table(const std::string& name, const std::vector<std::string>& rows);
  // The same under the header of record T.
  template <class T>
  static void Table(const std::string& name, std::vector<std::string> rows) {
    rows.insert(rows.begin(), Header<T>());
    Table(name, rows);
  }
  // The columns of record T as its table names them: its fields in order,
  // after the row's "id" when T has none of its own (attribute rows).
  template <class T>
  static std::string Header() {
    std::string header;
    bool hasId = false;
    for (const auto& field : T::Fields()) {
      hasId = hasId || field.name == "id";
      AppendColumn(header, field.name);
    }
    return hasId ? header : "id," + header;
  }

  // Clears the class-wide instance of every service, manager, view and logic
  // class, and the nodes the skills and buffs hang on.
  static void ResetInstances();

 protected:
  // The data folder is "<prefix>_<test name>_<process id>".
  explicit TestWorld(const std::string& prefix);
  ~TestWorld() override;

  // The services (the save file loaded when one was written) and a bare root
  // as sRoot_InitRoot::instance. Change Record() before building the parts.
  void StartServices();
  // Parts of the root, in the root's order (see sRoot_InitRoot::Part).
  void Build(std::initializer_list<Part> parts) { root_->Build(parts); }
  // The root and the services go.
  void Stop();
  // Quits, so the record goes through the save file, then `start` again.
  void Restart(const std::function<void()>& start);

  sRoot_InitRoot& Root() { return *root_; }
  bool Started() const { return root_ != nullptr; }
  static Save_Data& Record();
  static Money& Wallet();
  const std::filesystem::path& Folder() const { return folder_.Path(); }

  platform::LogCapture log_;

 private:
  static void AppendColumn(std::string& header, std::string_view name);

  TempFolder folder_;
  std::unique_ptr<sRoot_InitRoot> root_;
};
