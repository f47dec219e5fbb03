#pragma once

#include "Platform/Rx/Detail/SubjectHandle.h"

namespace Platform::Rx
{

// A subject with a current value: a new subscriber receives it inside Subscribe, then every
// later value. After the end, a new subscriber receives only the end.
template <typename T>
class BehaviorSubject final : public Detail::SubjectHandle<T, Detail::BehaviorCore<T>>
{
public:
    explicit BehaviorSubject(T value)
        : Detail::SubjectHandle<T, Detail::BehaviorCore<T>>(
              std::make_shared<Detail::BehaviorCore<T>>(std::move(value)))
    {
    }

    void OnNext(const T& value) override { this->CoreRef()->OnNext(value); }

    // The last value received (the initial one before any).
    const T& Value() const { return this->CoreRef()->Value(); }
};

} // namespace Platform::Rx
