#pragma once

#include "Api/Client/IChunkSizeProvider.h"
#include "Platform/DI/Injection.h"

namespace Drapo::ApplicationLayer::API
{

// The application's chunk size for streamed look-image uploads.
class ChunkSizeProvider final : public Client::IChunkSizeProvider
{
public:
    static constexpr int DefaultSize = 32768;

    using Interfaces = Platform::DI::Interfaces<Client::IChunkSizeProvider>;

    int GetChunkSize() override { return DefaultSize; }
};

} // namespace Drapo::ApplicationLayer::API
