#pragma once

namespace Drapo::Shared::Models
{

// A record the server may flag as a draft: catalogue items, rewards, challenges and news. Lists
// show such a record with a draft mark, and a look holding any draft item counts as a draft look.
// The accessors carry a "Get" because the records hold these values as members of the same name.
class IDraftable
{
public:
    virtual ~IDraftable() = default;

    virtual int GetId() const = 0;
    virtual bool GetIsDraft() const = 0;
    virtual void SetIsDraft(bool value) = 0;

protected:
    IDraftable() = default;
    IDraftable(const IDraftable&) = default;
    IDraftable& operator=(const IDraftable&) = default;
};

} // namespace Drapo::Shared::Models
