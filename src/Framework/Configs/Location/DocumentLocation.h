#pragma once

#include "Framework/Configs/Location/LocalLocation.h"

#include <string>

namespace Framework::Configs::Location
{

// A file of the application's writable data folder: "file://", the folder, "/", the name and
// extension. The folder is looked up at the first use (again while it reads empty) and created
// when missing; IOException when it cannot be.
class DocumentLocation final : public LocalLocation
{
public:
    std::string GetUri(const std::string& file, const std::string& extension) override;

private:
    std::string _documentsPath;
};

} // namespace Framework::Configs::Location
