#pragma once

#include "Framework/Configs/Location/ILocation.h"

namespace Framework::Configs::Location
{

// A file of the application's own folders.
class LocalLocation : public ILocation
{
public:
    static constexpr const char* ConfigsFolder = "Configs/";

protected:
    // The name, a point and the extension (an extension given with its point gives two).
    static std::string GetNameWithExtension(const std::string& name, const std::string& fileExtension)
    {
        return name + "." + fileExtension;
    }
};

} // namespace Framework::Configs::Location
