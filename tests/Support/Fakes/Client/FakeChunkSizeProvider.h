#pragma once

#include "Api/Client/IChunkSizeProvider.h"

namespace Support::Fakes
{

// The upload chunk's size: the application's 32 768 bytes until set.
class FakeChunkSizeProvider : public Drapo::Client::IChunkSizeProvider
{
public:
    int GetChunkSize() override { return size; }

    int size = 32768;
};

} // namespace Support::Fakes
