#pragma once

#include "Framework/Device/ISerializationPolicy.h"

namespace Framework::Device
{

// The JSON serializer with its default settings: declared member names, no options of its own.
class MorvexJsonSerializationPolicy final : public ISerializationPolicy
{
public:
    std::string FileExtension() const override { return "json"; }
    Platform::Text::JsonOptions Options() const override { return {}; }
};

} // namespace Framework::Device
