#pragma once

namespace Drapo::Shared::Models
{

// A catalogue record that a player can use from a certain level on.
class IUnlockAtLevel
{
public:
    virtual ~IUnlockAtLevel() = default;

    virtual int GetUnlocksAtLevel() const = 0;
    virtual void SetUnlocksAtLevel(int value) = 0;

protected:
    IUnlockAtLevel() = default;
    IUnlockAtLevel(const IUnlockAtLevel&) = default;
    IUnlockAtLevel& operator=(const IUnlockAtLevel&) = default;
};

} // namespace Drapo::Shared::Models
