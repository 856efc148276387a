#pragma once
// Plays the running game on its own from a seed, the way a player goes: from the home screen's list into a
// minigame and back through the settings popup's home button, and inside a minigame earning (climb and jump off,
// slide, fly) and spending through the game's own screens: eggs hatched at their stands, skins, wings and maps
// bought, timed rewards claimed, the lucky spin turned, free offers taken and pets crafted in the bag, with now
// and then a stretch of plain running about. Call Frame() once before each engine step.
//
// Before each economy action it prints the keys the action moves together (see ActionLog.h), and its end; a
// line starting "broken:" tells what it saw go wrong without any kill (an action ended halfway, a minigame
// entered under another index).

#include "tests/endtoend/ActionLog.h"
#include "tests/endtoend/Script.h"
#include "tests/support/PlayerParts.h"

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

class ButtonEffectLogic;
class PurchasableItemButton;
class FreePopup;

class AutoPlayer : private PlayerParts {
public:
    using Printer = std::function<void(const std::string&)>;

    // secondsPerSwitch: the mean game time spent in a minigame before going home and into another.
    AutoPlayer(uint32_t seed, double secondsPerSwitch, Printer print);

    // Feeds the input of the coming frame of the given length.
    void Frame(double seconds);

    int taps() const { return m_taps; }
    int switches() const { return m_switches; }
    // Economy actions that changed the store, by kind.
    const std::map<std::string, int>& actions() const { return m_actions; }
    // A one-line summary of actions().
    std::string ActionSummary() const;

private:
    Script Play();
    Script ReachHome();
    Script Enter(int minigame);
    Script GoHome();
    Script PlayMinigame();

    // Earning, by minigame.
    Script Climb();
    Script Slide();
    Script Fly();
    // Spending and rewards.
    Script HatchEgg();
    Script BuySkin();
    Script BuyWing();
    // A shop item the coins buy, picked at random; with none, wears an owned one through `select` and gives none.
    PurchasableItemButton* PickOrWearOwned(const std::vector<Ref<PurchasableItemButton>>& buttons,
                                           ButtonEffectLogic* select);
    Script BuyMap();
    Script ClaimTimedReward();
    Script Spin();
    Script BuySpins();
    Script TakeFreeOffer();
    Script AcceptOffer(FreePopup& offer);
    Script CraftPets();
    // Walks into a pet, wing or skin zone of the map and buys what it offers.
    Script BuyInZone();
    Script RunAbout(double seconds);

    Script Wait(double seconds);
    // Waits until the condition holds or the game time is up; m_met tells which. With realTime each frame also
    // gives the stand-ins' threads (ads) a millisecond, as frames on a device take real time.
    Script WaitFor(std::function<bool()> condition, double seconds, bool realTime = false);
    Script WalkTowards(Vector3 target, std::function<bool()> done, double seconds);
    Script TapJump();
    Script CloseOpenPopups();

    bool Tap(ButtonEffectLogic* button);
    bool TapNamed(const std::string& name);
    void Push(const Vector2& offset);
    void Lift();
    float Uniform(float low, float high);
    int Pick(int count);

    // The action log: Begin prints the terms; End prints done when every term reached its after value (or,
    // without terms, as happened says) and none otherwise, after a "broken:" line when some of its keys moved
    // and others did not.
    void Begin(const std::string& kind, std::vector<ActionTerm> terms);
    void Also(std::vector<ActionTerm> terms);
    void End(bool happened = false);
    static ActionTerm AmountTerm(const char* base, double delta);
    static ActionTerm ListTerm(const char* base, int position, char after);
    static ActionTerm IntTerm(const std::string& key, int defaultValue, int delta);
    static ActionTerm PetTerm(const std::vector<int>& ids, int level, int delta);
    static double Stored(const char* base);
    // The reward's currency or pet term, or none for a reward the driver cannot follow.
    static std::optional<ActionTerm> RewardTerm(int type, int64_t amount, int petId);

    std::mt19937 m_random;
    double m_secondsPerSwitch;
    Printer m_print;
    Script m_script;
    double m_frameSeconds = 1.0 / 60.0;
    double m_time = 0.0;  // game seconds played
    bool m_met = false;
    bool m_thumbDown = false;
    Vector2 m_thumbAt{};
    int m_taps = 0;
    int m_switches = 0;
    int m_minigame = -1;

    int m_actionId = 0;
    std::string m_openKind;
    std::vector<ActionTerm> m_openTerms;
    bool m_opened = false;
    std::map<std::string, int> m_actions;
};
