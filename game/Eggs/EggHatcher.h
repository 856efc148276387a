#pragma once
// The hatch logic of a minigame's egg stands: the egg the popup is set up for, its five chance cells, buying a
// hatch with coins, quick hatch and ad-started auto hatch, and pets given without hatching.
//
// A hatch picks its pet before the coins are taken, and the pet enters the bag (and the store) in the same step
// as the coins leave the wallet; the reveal only shows what the player already owns. A pick that finds no pet
// takes nothing. A cell turns to the pet's icon the moment its pet is unlocked.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/Eggs/EggsData.h"

#include <array>
#include <memory>

class MoneyController;
class PetBag;
struct PetItem;
class VezezIvuDido_DataController;

class EggHatcher : public Component {
public:
    static constexpr float kReHatchSeconds = 0.5f;
    static constexpr const char* kHatchEvent = "climb_hatch_pet";
    static constexpr const char* kAutoHatchEvent = "rw_climb_auto_hatch_eggs";

    // What the reveal shows; the pet is already in the bag.
    struct Reveal {
        int m_id = -1;
        const PetItem* m_pet = nullptr;
        bool m_fromHatch = true;
        bool m_playEggClip = false;  // a normal hatch plays the egg-break clip first
    };

    // From the scene.
    Ref<MoneyController> m_moneyController;
    Ref<PetBag> m_inventory;
    Ref<VezezIvuDido_DataController> m_dataController;

    Event<const Reveal&> OnReveal;
    // The chance cells were set up or one of them turned to unlocked.
    Event<> OnCellsChanged;
    // A hatch found no pet: the popup shows its done button.
    Event<> OnNoPet;
    // Auto hatch started (true) or stopped (false).
    Event<bool> OnAutoHatchChanged;

    // The position a roll of 0..99 picks: the first whose chance exceeds what is left of the roll; -1 for none.
    static int PickPosition(int roll, const std::vector<int>& chances);

    // A map switch: the next opening of any stand loads the new map's egg.
    void SetEggsData(std::shared_ptr<const EggsData> data);
    // Sets up for egg `egg` of the current map; the same egg again keeps its price and only refreshes the cells.
    // False for an egg the map does not have (nothing changes).
    bool SetCurrentPetPool(int egg);

    void Hatch();
    void AutoHatch();
    void StopAutoHatch();
    void ToggleQuickHatch() { m_quickHatch = !m_quickHatch; }
    // The reveal has ended; during auto hatch the next hatch follows after kReHatchSeconds.
    void RevealDone();
    // Gives pet `id` without hatching; the caller has checked the bag. False for an id outside the catalogue.
    bool ReceivePet(int id);

    int currentIndex() const { return m_currentIndex; }
    int64_t price() const { return m_price; }
    bool quickHatch() const { return m_quickHatch; }
    bool autoHatch() const { return m_autoHatch; }
    const EggsData* currentData() const { return m_currentData.get(); }
    // Position k of the current egg: its pet id, its chance and whether its pet is unlocked.
    int CellPetId(int k) const;
    int CellChance(int k) const;
    bool CellUnlocked(int k) const { return m_cellUnlocked.at(static_cast<size_t>(k)); }

private:
    const PetItem* CataloguePet(int id) const;
    // Unlocks a new pet (stored) and puts one copy at level 0 into the bag, equipping it when a slot is free.
    void Deliver(int id, const PetItem& pet);
    void RefreshCells();
    void StopAutoHatchSilently();

    std::shared_ptr<const EggsData> m_currentData;
    int m_currentIndex = -1;
    int64_t m_price = 0;
    bool m_quickHatch = false;
    bool m_autoHatch = false;
    std::array<bool, EggsData::kPetsPerEgg> m_cellUnlocked{};
    Tween m_rehatchHandle;
};
