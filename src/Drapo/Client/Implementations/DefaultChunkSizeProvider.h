#pragma once

#include "Api/Client/IChunkSizeProvider.h"

namespace Drapo::Client::Implementations
{

// The library's own chunk size. The application binds its own provider instead.
class DefaultChunkSizeProvider final : public IChunkSizeProvider
{
public:
    static constexpr int ChunkSize = 4096;

    int GetChunkSize() override { return ChunkSize; }
};

} // namespace Drapo::Client::Implementations
