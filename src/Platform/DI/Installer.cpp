/*
 * Gives an installer the container it runs on, asserting first that one was set.
 */
#include "Platform/DI/Installer.h"

#include "Platform/Core/Assert.h"

namespace Platform::DI
{

DiContainer& Installer::Container() const
{
    PLATFORM_ASSERT(_container != nullptr, "an installer's container is set when the container runs it");
    return *_container;
}

} // namespace Platform::DI
