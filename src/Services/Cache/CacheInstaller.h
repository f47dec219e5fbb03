#pragma once

#include "Platform/DI/Installer.h"

namespace Drapo::ApplicationLayer::Cache
{

// The item catalogue's installer (not the picture cache's): the catalogue under all its
// contracts, the three metadata services (initialization listeners, served in this order), the
// saving switches, and the eleven stored sets, each a single instance for the whole run. The
// catalogue's own dependencies (owned items, the language relay, the checksums, the server) come
// from the installers of their features.
class CacheInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Drapo::ApplicationLayer::Cache
