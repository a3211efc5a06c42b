/*
 * Makes a new folder under the system's temporary directory with mkdtemp and removes the whole
 * tree when the object is destroyed.
 */
#include "Engine/Platform/ScratchFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace Engine {

ScratchFolder::ScratchFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "flipride-XXXXXX").string();
  if (!::mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make a scratch folder");
  path_ = name;
}

ScratchFolder::~ScratchFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace Engine
