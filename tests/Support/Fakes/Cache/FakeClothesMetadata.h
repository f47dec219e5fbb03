#pragma once

#include "Api/Cache/IClothesMetadataService.h"
#include "Platform/Core/Exceptions.h"

#include <memory>

namespace Support::Fakes
{

// The dress-up metadata as a test sets it: none until `metadata` is set, and then its underwear
// records, as the service answers them.
class FakeClothesMetadata : public Drapo::ApplicationLayer::Cache::IClothesMetadataService
{
public:
    using DressupMetadata = Drapo::Shared::Models::Dressup::Bidirectional::DressupMetadata;
    using UnderwearMetadata = Drapo::Shared::Models::Dressup::Bidirectional::UnderwearMetadata;

    std::shared_ptr<const DressupMetadata> Metadata() const override { return metadata; }
    UnderwearMetadata TopUnderwearMetadata() const override { return Require().TopUnderwearMetadata; }
    UnderwearMetadata BottomUnderwearMetadata() const override { return Require().BottomUnderwearMetadata; }

    std::shared_ptr<const DressupMetadata> metadata;

private:
    const DressupMetadata& Require() const
    {
        if (!metadata)
            throw Platform::InvalidOperationException("No dress-up metadata yet.");
        return *metadata;
    }
};

} // namespace Support::Fakes
