#pragma once

#include "Platform/Rx/Detail/SubjectHandle.h"

namespace Platform::Rx
{

// A hot stream that its owner feeds: every value goes to the observers subscribed at that
// moment. After the end, a new subscriber receives only the end.
template <typename T>
class Subject final : public Detail::SubjectHandle<T, Detail::PlainSubjectCore<T>>
{
public:
    Subject()
        : Detail::SubjectHandle<T, Detail::PlainSubjectCore<T>>(
              std::make_shared<Detail::PlainSubjectCore<T>>())
    {
    }

    void OnNext(const T& value) override { this->CoreRef()->OnNext(value); }
};

} // namespace Platform::Rx
