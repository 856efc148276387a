#pragma once
// Toast notices on a small ring of notice objects, each shown for 1.5 s; a notice whose slot is busy is dropped.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

class Text;

class UINotify : public Component {
public:
    static constexpr const char* NOT_ENOUGH_MONEY = "Not enough money!";
    static constexpr const char* NOT_ENOUGH_GEM = "Not enough gem!";
    static constexpr const char* NOT_ENOUGH_CUP = "Not enough cup! Climb to the top of the tower to receive cup!";
    static constexpr const char* BAG_FULL = "Bag is full! Remove or craft pets to free up slots";
    static constexpr float kShowSeconds = 1.5f;

    // The first manager created, while its object lives.
    static inline Ref<UINotify> Instance;

    // From the scene: the notice objects and their labels, in the same order.
    std::vector<Ref<GameObject>> notifies;
    std::vector<Ref<Text>> txtNotifies;

    void Awake() override;

    void Notify(std::string_view text);
    void NotifyMoney() { Notify(NOT_ENOUGH_MONEY); }
    void NotifyGem() { Notify(NOT_ENOUGH_GEM); }
    void NotifyCup() { Notify(NOT_ENOUGH_CUP); }
    void NotifyBag() { Notify(BAG_FULL); }

    int index() const { return static_cast<int>(_index); }

private:
    size_t _index = 0;
};
