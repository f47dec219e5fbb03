#pragma once

namespace Drapo::Client
{

// The size in bytes of each chunk of a streamed look-image upload (every chunk but the last of an
// upload has exactly this size). Positive.
class IChunkSizeProvider
{
public:
    virtual ~IChunkSizeProvider() = default;

    virtual int GetChunkSize() = 0;
};

} // namespace Drapo::Client
