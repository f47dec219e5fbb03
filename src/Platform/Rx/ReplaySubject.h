#pragma once

#include <cstddef>
#include <optional>

#include "Platform/Rx/Detail/SubjectHandle.h"

namespace Platform::Rx
{

// A subject that replays what it kept to each new subscriber inside Subscribe, in order, then
// passes on every later value; after the end, a new subscriber receives the kept values and the
// end. It keeps every value, or the last `bufferSize` ones.
template <typename T>
class ReplaySubject final : public Detail::SubjectHandle<T, Detail::ReplayCore<T>>
{
public:
    ReplaySubject() : ReplaySubject(std::optional<std::size_t>()) {}
    explicit ReplaySubject(std::size_t bufferSize) : ReplaySubject(std::optional<std::size_t>(bufferSize)) {}

    void OnNext(const T& value) override { this->CoreRef()->OnNext(value); }

private:
    explicit ReplaySubject(std::optional<std::size_t> bufferSize)
        : Detail::SubjectHandle<T, Detail::ReplayCore<T>>(std::make_shared<Detail::ReplayCore<T>>(bufferSize))
    {
    }
};

} // namespace Platform::Rx
