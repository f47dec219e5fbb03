#pragma once

namespace Drapo::Api::Analytics
{

// The marker of the attribution-standard event models (purchase, level, share, ...). Only the
// attribution sink acts on them.
class IDefaultEventModel
{
public:
    virtual ~IDefaultEventModel() = default;
};

} // namespace Drapo::Api::Analytics
