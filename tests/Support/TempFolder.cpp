/*
 * Creates a uniquely named folder and deletes it with the object.
 */
#include "Support/TempFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace Support
{

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "drapo-test-XXXXXX").string();
    // The X characters are replaced in place, so the string then holds the real path.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    _path = pattern;
}

TempFolder::~TempFolder()
{
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(_path, error);
}

} // namespace Support
