#pragma once

#include "Platform/Engine/Forward.h"

#include <memory>
#include <string>

namespace Framework::Sharing
{

// What a share hands to the system's share sheet: an optional picture (the caller keeps owning
// it and frees it after the share), a title (callers pass an empty one) and the shared text.
struct SharingModel
{
    SharingModel() = default;
    SharingModel(std::shared_ptr<Platform::Engine::Texture2D> picture, std::string title, std::string description)
        : Picture(std::move(picture)), Title(std::move(title)), Description(std::move(description))
    {
    }

    std::shared_ptr<Platform::Engine::Texture2D> Picture;
    std::string Title;
    std::string Description;
};

} // namespace Framework::Sharing
