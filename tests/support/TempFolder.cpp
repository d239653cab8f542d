/*
 * The process id in the name keeps test programs running side by side apart.
 */
#include "support/TempFolder.h"

#include <system_error>

#include <unistd.h>

TempFolder::TempFolder(const std::string& name)
    : path_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // Keeps a failed removal from throwing here.
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}
