#pragma once

#include "Platform/Rx/Detail/PropertyHandle.h"

namespace Platform::Rx
{

// A value that notifies its subscribers at every set, also when the new value equals the
// current one; a new subscriber receives the current value inside Subscribe. See PropertyHandle
// for Dispose.
template <typename T>
class AsyncReactiveProperty final : public Detail::PropertyHandle<T>
{
public:
    AsyncReactiveProperty() : Detail::PropertyHandle<T>(T{}) {}
    explicit AsyncReactiveProperty(T value) : Detail::PropertyHandle<T>(std::move(value)) {}

    void SetValue(T value) { this->Notify(std::move(value)); }
};

} // namespace Platform::Rx
