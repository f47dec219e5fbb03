#pragma once

#include <concepts>

#include "Platform/Rx/Detail/PropertyHandle.h"

namespace Platform::Rx
{

// A value that notifies its subscribers when it changes: a new subscriber receives the current
// value inside Subscribe, then every set that changes the value. Setting an equal value notifies
// nobody, unless the set is forced (SetValueAndForceNotify). See PropertyHandle for Dispose.
template <typename T>
class ReactiveProperty final : public Detail::PropertyHandle<T>
{
    static_assert(std::equality_comparable<T>, "a ReactiveProperty compares its values: T needs ==");

public:
    ReactiveProperty() : Detail::PropertyHandle<T>(T{}) {}
    explicit ReactiveProperty(T value) : Detail::PropertyHandle<T>(std::move(value)) {}

    void SetValue(T value)
    {
        if (this->Value() == value)
            return;
        this->Notify(std::move(value));
    }

    // Stores the value and notifies every subscriber, also when it equals the current one.
    void SetValueAndForceNotify(T value) { this->Notify(std::move(value)); }
};

} // namespace Platform::Rx
