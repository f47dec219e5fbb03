#pragma once

// Forward declarations of the container's types, for headers that only name them.

namespace Platform::DI
{
class DiContainer;
class Installer;
class IInitializable;
class ITickable;
template <typename... TContracts>
class BindingBuilder;
template <typename TContract>
class DecoratorBuilder;
template <typename T>
class Lazy;
} // namespace Platform::DI
