#pragma once

#include <optional>

#include "Platform/Rx/Detail/SubjectHandle.h"

namespace Platform::Rx
{

// The replaying single result: keeps the last value and delivers nothing before the completion;
// then every observer, and every later subscriber inside its Subscribe, receives that value (if
// there was one) and the completion. An error is replayed the same way.
template <typename T>
class AsyncSubject final : public Detail::SubjectHandle<T, Detail::AsyncCore<T>>
{
public:
    AsyncSubject() : Detail::SubjectHandle<T, Detail::AsyncCore<T>>(std::make_shared<Detail::AsyncCore<T>>())
    {
    }

    void OnNext(const T& value) override { this->CoreRef()->OnNext(value); }

    bool HasValue() const { return this->CoreRef()->HasValue(); }
    // The last value received so far (empty before any).
    const std::optional<T>& Value() const { return this->CoreRef()->Value(); }
};

} // namespace Platform::Rx
