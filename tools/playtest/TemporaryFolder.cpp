/*
 * Makes the folder with mkdtemp, which writes the final name over the X's in place, and swallows
 * errors when removing it, since a destructor must not throw.
 */
#include "playtest/TemporaryFolder.h"

#include <cstdlib>

namespace Tarnwick::Brennova {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "brennova-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), name);
    }
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Tarnwick::Brennova
