#pragma once

#include "Platform/Engine/Template.h"
#include "Views/Social/SocialDialog.h"

namespace Drapo::PresentationLayer::Views::Social
{

// The social feed's templates, made in code.
class SocialTemplates
{
public:
    // The feed's dialog over the whole screen ("SocialDialog"): its title over an empty feed, and
    // its own bottom menu at the foot.
    static Platform::Engine::TypedTemplate<SocialDialog> Dialog();
};

} // namespace Drapo::PresentationLayer::Views::Social
