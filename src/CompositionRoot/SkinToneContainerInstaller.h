#pragma once

#include "Api/DressUp/SkinToneContainer.h"
#include "Platform/DI/Installer.h"

#include <memory>

namespace Drapo::CompositionRoot
{

// Binds the dress-up scene's body pictures (`SkinToneContainer`) as one instance. Left without
// pictures of its own (`skinToneContainer` unset), it binds generated ones: the same plain body
// silhouette for every skin tone, filled with that tone's colour, so the catalogue keeps all its
// tones until drawn bodies take their place.
class SkinToneContainerInstaller final : public Platform::DI::Installer
{
public:
    std::shared_ptr<ApplicationLayer::DressUpServices::SkinToneContainer> skinToneContainer;

    // One generated body picture per skin tone.
    static std::shared_ptr<ApplicationLayer::DressUpServices::SkinToneContainer> GeneratedBodies();

protected:
    void InstallBindings() override;
};

} // namespace Drapo::CompositionRoot
