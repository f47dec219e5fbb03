#pragma once

namespace Platform
{

// Something whose owner ends it explicitly: a subscription handle, a registration, a service
// the container disposes at the end of its context. Disposing twice does nothing the second time.
class IDisposable
{
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Platform
