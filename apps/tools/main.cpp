// table-import: copies the authoring tables of <data-folder>/GameConfig into
// <data-folder>/Resources/Config/csv as UTF-8, after checking every one of them.
#include <cstdio>
#include <cstring>
#include <string>

#include "TableImport.h"
#include "TableSourceCheck.h"
#include "platform/Log.h"

namespace {

const char* const kUsage =
    "usage: table-import [--help] [DATA-FOLDER]\n"
    "\n"
    "Copies the authoring tables of DATA-FOLDER/GameConfig into DATA-FOLDER/Resources/Config/csv,\n"
    "re-encoded from GBK to UTF-8 with a byte-order mark (\".meta\" files are left out). Every \".csv\"\n"
    "is checked first (GBK text, rows ending in CR LF, a header of column names, the same number of\n"
    "cells in every row); when one fails, nothing is copied. DATA-FOLDER defaults to the current folder.\n"
    "\n"
    "  -h, --help   print this and exit\n"
    "\n"
    "exit codes: 0 copied, 1 a table or folder failed, 2 bad arguments\n"
    "example: table-import ~/authoring\n";

// Returns the exit code for bad arguments, so a caller can end the program with a single return.
// The message and the usage text go to stderr, whereas --help prints to stdout.
int Refuse(const std::string& message) {
  std::fprintf(stderr, "table-import: %s\n\n%s", message.c_str(), kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = ".";
  bool haveFolder = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Arguments are read left to right, so help ends the run with 0 only when no bad argument
    // comes before it: "-x --help" exits with 2.
    if (arg == "-h" || arg == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    // A lone "-" is one character long, so it passes this test and is taken as a folder name.
    if (arg.size() > 1 && arg[0] == '-') return Refuse("unknown option " + arg);
    if (haveFolder) return Refuse("one data folder at most (got " + folder + " and " + arg + ")");
    folder = arg;
    haveFolder = true;
  }
  // The check must come before the importer is made: a problem found here ends the run with 1
  // before the copy is called.
  if (auto problem = TableSourceCheck::FirstProblem(std::filesystem::path(folder) / "GameConfig")) {
    std::fprintf(stderr, "table-import: %s; nothing copied\n", problem->c_str());
    return 1;
  }
  platform::Log::SetConsoleLevel(platform::LogLevel::Debug);
  TableImport import(folder);
  return import.CopyCsvAndChangeToUTF8("", "") ? 0 : 1;
}
