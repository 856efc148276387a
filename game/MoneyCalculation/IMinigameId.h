#pragma once
// Something that belongs to one minigame by its index.

class IMinigameId {
public:
    virtual ~IMinigameId() = default;
    virtual int MinigameId() const = 0;
    virtual void SetMinigameId(int id) = 0;
};
