#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Platform::DI
{

// The readable name of a type for messages: demangled, with namespaces written as dotted names
// like every other type name in the log ("Drapo.ApplicationLayer.Wallet.IWallet").
std::string TypeName(std::type_index type);

template <typename T>
std::string TypeName()
{
    return TypeName(std::type_index(typeid(T)));
}

} // namespace Platform::DI
