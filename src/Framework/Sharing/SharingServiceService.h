#pragma once

#include "Api/Sharing/ISharingService.h"
#include "Platform/DI/Injection.h"

namespace Framework::Sharing
{

// The share sheet through the native-share plugin: the title and text, and the picture as a PNG
// file named "Image.png". On iOS a share with a picture carries the picture alone. A picture
// that is gone or cannot be read is left out and the text is shared as without one.
class SharingServiceService final : public ISharingService
{
public:
    using Interfaces = Platform::DI::Interfaces<ISharingService>;
    static constexpr const char* ImageFileName = "Image.png";

    void Share(const SharingModel& model) override;
};

} // namespace Framework::Sharing
