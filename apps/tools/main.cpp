// table-import [data-folder]: copies the authoring tables of <data-folder>/GameConfig
// into <data-folder>/Resources/Config/csv as UTF-8. The data folder defaults to
// the current directory.
#include <cstdio>

#include "TableImport.h"
#include "platform/Log.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: table-import [data-folder]\n");
    return 2;
  }
  platform::Log::SetConsoleLevel(platform::LogLevel::Debug);
  TableImport import(argc == 2 ? argv[1] : ".");
  return import.CopyCsvAndChangeToUTF8("", "") ? 0 : 1;
}
