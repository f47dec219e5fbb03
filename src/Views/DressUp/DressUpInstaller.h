#pragma once

#include "Views/Common/BaseInstaller.h"

namespace Drapo::PresentationLayer::Views::DressUp
{

// The dress-up scene's installer. The scene binds nothing of its own: its views take the
// application's services (and the root scene's body pictures) from the containers above it.
class DressUpInstaller final : public BaseInstaller
{
public:
    void Start() override {}
};

} // namespace Drapo::PresentationLayer::Views::DressUp
