// Each player action of the climbing minigame, with the game killed right after every one of its writes
// to the preferences file: reopened, the file holds exactly what it held before the action or exactly
// what it holds after it, never a payment without what it bought.

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/Data/PetItem.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Data/WingDisplayData.h"
#include "game/Eggs/EggHatcher.h"
#include "game/Eggs/EggsManager.h"
#include "game/Eggs/HatchEggPopup.h"
#include "game/Maps/TeleportLocation.h"
#include "game/Pet/PetBag.h"
#include "game/PurchasableZone/PetPurchasableZone.h"
#include "game/PurchasableZone/UnlockPetPopup.h"
#include "game/PurchasableZone/UnlockWingPopup.h"
#include "game/PurchasableZone/WingPurchasableZone.h"
#include "game/UI/LuckySpin.h"
#include "game/UI/PurchasableItemButton.h"
#include "game/UI/RewardItemAddon.h"
#include "game/UI/RewardItemManager.h"
#include "game/UI/SkinShopListDisplayPopup.h"
#include "game/UI/TeleportItemButtonAddon.h"
#include "game/UI/TeleportPopup.h"
#include "game/UI/WingShopListDisplayPopup.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "services/ads/ScriptedAdsAdapter.h"
#include "tests/scenes/MinigameSceneFixture.h"
#include "tests/support/TempFolder.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <fmt/format.h>
#include <functional>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Prefs = IdleGameBase_PrefData;
using State = VezezIvuDido_DataController;

// Every row of the file as "type:value" by key, read the way the next launch finds it.
using Rows = std::map<std::string, std::string>;

// Opened for writing because SQLite may have to recover the write-ahead log a killed child left
// behind. Without the create flag a missing file is a failure and not a new, empty database.
Rows ReadRows(const fs::path& file) {
    Rows rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and that handle must be
        // released too.
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open " << file;
        return rows;
    }
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
    // If the statement cannot be prepared, for example because the table does not exist, select
    // stays null and the result is an empty map. Finalizing null does nothing.
    while (select != nullptr && sqlite3_step(select) == SQLITE_ROW) {
        const auto text = [select](int column) {
            const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(select, column));
            // SQLite returns null for an SQL NULL, and building a std::string from a null pointer
            // is undefined.
            return chars != nullptr ? std::string{chars} : std::string{"(null)"};
        };
        rows[text(0)] = text(1) + ":" + text(2);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

// The first pass reports keys that are missing or hold another value, the second those that should
// not be there. With a=int:1 found and b=int:2 wanted it gives " b=absent (wanted int:2) a=int:1
// (wanted absent)"; equal maps give an empty string.
std::string Difference(const Rows& found, const Rows& wanted) {
    std::string out;
    for (const auto& [key, value] : wanted) {
        const auto it = found.find(key);
        if (it == found.end() || it->second != value) {
            out += fmt::format(" {}={} (wanted {})", key, it == found.end() ? "absent" : it->second, value);
        }
    }
    for (const auto& [key, value] : found) {
        if (!wanted.contains(key)) {
            out += fmt::format(" {}={} (wanted absent)", key, value);
        }
    }
    return out;
}

// A missing button is passed over without a failure. Where the tap was the action's one writing
// step, the check on the number of writes catches it.
void Tap(const Ref<ButtonEffectLogic>& button) {
    if (button) {
        button->onClick.Invoke();
    }
}

// SIGKILL ends a whole process, so each run of an action happens in a forked child and the parent
// judges the file left behind. A run that stops before the action and one that completes it give
// the two permitted states; after that there is one run for each write, killed at that write.
class ActionKillTest : public MinigameSceneFixture {
protected:
    // Both functions run in the child alone, so whatever they change in memory, the fixture's
    // clock included, is gone again for the next run.
    struct Scenario {
        const char* name;
        // Written before the scene opens: what the player owns when the action starts.
        std::function<void()> owned;
        // Run with the scene open; its own writes are the ones killed after.
        std::function<void()> action;
    };

    // The write counter is at least 1 when it is compared, so 0 matches no write.
    static constexpr int kNoKill = 0;
    static constexpr int kBeforeAction = -1;
    // Travels as an exit status, which holds 8 bits. Write counts are capped at 200 on the same
    // way out, so 250 cannot be mistaken for a count.
    static constexpr int kSetUpFailed = 250;
    static constexpr uint32_t kSeed = 11;

    void SetUp() override {
        MinigameSceneFixture::SetUp();
        // The scene stamps the offline marker with the wall clock: every child must write the same one.
        DateTime::SetNowSource([this] { return now; });
    }
    // The clock source holds this fixture's pointer, so it is taken out before the fixture goes
    // away.
    void TearDown() override {
        DateTime::SetNowSource(nullptr);
        MinigameSceneFixture::TearDown();
    }

    fs::path File() const { return m_folder.path() / "prefs.sqlite"; }

    // Runs the scenario in a child on a fresh file, killed with SIGKILL right after the action's
    // killAt-th write (kNoKill: never; kBeforeAction: ends before the action). Returns how many writes
    // the action made, or -1 when the child was killed.
    int RunChild(const Scenario& scenario, int killAt) {
        // The log and shared-memory files must go with the database: a log left by a killed child
        // does not belong to the fresh file.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::remove(File().string() + suffix);
        }
        // The child leaves through _exit, so no destructor or exit handler inherited from the
        // parent runs in it. The store is not closed in order either, even in the runs without a
        // kill: the parent reads what had reached the file by then.
        const pid_t child = ::fork();
        if (child == 0) {
            // The child inherits the failures already recorded; only its own count.
            const int inherited = FailureParts();
            const auto failed = [inherited] { return FailureParts() > inherited; };
            // Every child draws the same eggs and wheel slots.
            Random::InitState(kSeed);
            // Opened after the fork, because an SQLite connection must not be carried across one.
            auto store = PreferencesStore::Open(File());
            PlayerPrefs::Bind(store);
            scenario.owned();
            OpenScene(ClimbAndJump::kSceneName);
            Frames(10);
            if (failed()) {
                ::_exit(kSetUpFailed);
            }
            // Comes after the scene has opened and run its ten frames, so the writes made by
            // opening belong to the state before the action.
            if (killAt == kBeforeAction) {
                ::_exit(0);
            }
            int writes = 0;
            // Set this late so that the count starts with the action's first write. SIGKILL cannot
            // be caught, so no handler gets the chance to finish or flush anything.
            store->SetWriteHook([&writes, killAt](std::string_view) {
                if (++writes == killAt) {
                    ::kill(::getpid(), SIGKILL);
                }
            });
            scenario.action();
            store->SetWriteHook(nullptr);
            ::_exit(failed() ? kSetUpFailed : std::min(writes, 200));
        }
        int status = 0;
        // A signal that interrupts the wait gives EINTR without the child having ended, so the
        // wait is taken up again.
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        // Only the planned kill counts here. A child that crashed ends with another signal and is
        // reported by the checks below.
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
            return -1;
        }
        EXPECT_TRUE(WIFEXITED(status)) << scenario.name << ": the child ended with status " << status;
        // Failures recorded in the child stay in its copy of the test result, so this exit status
        // is how the parent hears of them. It also stands for a failed assertion inside the
        // action, not just in the set-up.
        EXPECT_NE(WEXITSTATUS(status), kSetUpFailed) << scenario.name << ": the set-up failed in the child";
        return WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    }

    static int FailureParts() {
        return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }

    // An action with three writes takes five children: one up to the action, one through it, and
    // one killed at each of the writes 1, 2 and 3. Each starts on a fresh file with the same seed
    // and clock, which makes their files comparable.
    void Check(const Scenario& scenario) {
        SCOPED_TRACE(scenario.name);
        RunChild(scenario, kBeforeAction);
        const Rows before = ReadRows(File());
        const int writes = RunChild(scenario, kNoKill);
        const Rows after = ReadRows(File());
        ASSERT_GT(writes, 0) << "the action wrote nothing";
        // With equal states the comparison in the loop would hold without proving anything.
        ASSERT_NE(before, after) << "the action changed nothing";
        for (int killAt = 1; killAt <= writes; ++killAt) {
            // Had the child run to its end instead, the file would match the finished state and
            // the check below would pass without a kill.
            EXPECT_EQ(RunChild(scenario, killAt), -1) << "not killed at write " << killAt;
            const Rows found = ReadRows(File());
            EXPECT_TRUE(found == before || found == after)
                << "killed after write " << killAt << " of " << writes
                << ": against before:" << Difference(found, before) << "; against after:" << Difference(found, after);
        }
    }

    // Returns null after recording the failure, because an ASSERT cannot be used in a function
    // that returns a value. Callers check the pointer before they use it.
    template <typename T>
    static T* Find() {
        T* found = FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr);
        return found;
    }

    // The first zone of its kind in the scene whose item is not owned yet.
    static constexpr size_t kPricedSkin = 3;

    // Takes the first zone that passes the test, in the order the search returns them, and gives
    // null with a recorded failure when none does.
    template <typename Zone>
    static Zone* FirstZone(const std::function<bool(Zone&)>& fits) {
        for (Zone* zone : FindObjectsOfType<Zone>(true)) {
            if (fits(*zone)) {
                return zone;
            }
        }
        ADD_FAILURE() << "no fitting zone in the scene";
        return nullptr;
    }

    TempFolder m_folder;
    // The clock source reads this member at every call, so a scenario moves the time by assigning
    // to it.
    DateTime now = DateTime::FromParts(2026, 3, 10, 12, 0, 0);
};

TEST_F(ActionKillTest, EveryActionIsKeptWholeOrNotAtAll) {
    // Written before the scene opens, so the money is already part of the state before the action.
    // A purchase that was refused and wrote nothing would fail the check on the number of writes.
    const auto rich = [] {
        Prefs::SaveCoin(100000);
        Prefs::SaveGems(100000);
        Prefs::SaveCups(100000);
    };
    const std::vector<Scenario> scenarios = {
        {"an egg hatched", rich,
         [] {
             EggsManager* eggs = Find<EggsManager>();
             // A failed ASSERT leaves just this lambda. The child then finds the new failure and
             // exits with kSetUpFailed.
             ASSERT_TRUE(eggs && eggs->m_hatchPopup);
             eggs->OpenPopup(0);
             Tap(eggs->m_hatchPopup->m_hatchButton);
         }},
        {"a skin bought in the shop", rich,
         [] {
             // A priced skin takes its ad, then its coins.
             auto* ads = GameObject::Create("Ads")->AddComponent<ScriptedAdsAdapter>();
             // This action runs no frames, so the ad has to be answered within the tap for the
             // skin to be unlocked at the last line.
             ads->rewardedMode = ScriptedAdsAdapter::RewardedMode::CompleteAtOnce;
             auto* shop = Find<SkinShopListDisplayPopup>();
             // The index is 3, so at least four buttons are needed.
             ASSERT_TRUE(shop && shop->m_buttons.size() > kPricedSkin);
             Tap(shop->m_buttons.at(kPricedSkin)->m_selectButton);
             Tap(shop->m_selectButton);
             ASSERT_TRUE(State::Instance->IsSkinUnlocked(kPricedSkin));
         }},
        {"a wing bought in the shop", rich,
         [] {
             auto* shop = Find<WingShopListDisplayPopup>();
             ASSERT_TRUE(shop && shop->m_buttons.size() > 1);
             Tap(shop->m_buttons.at(1)->m_selectButton);
             Tap(shop->m_selectButton);
         }},
        {"a wing bought in the world", rich,
         [] {
             auto* popup = Find<UnlockWingPopup>();
             // The zone must have a wing to sell, and the wing must not be owned yet, or there
             // would be nothing to buy.
             WingPurchasableZone* zone = FirstZone<WingPurchasableZone>([](WingPurchasableZone& z) {
                 return z.Wing() != nullptr && !State::Instance->IsWingUnlocked(z.ItemId());
             });
             ASSERT_TRUE(popup && zone);
             ASSERT_TRUE(popup->SetWingData(*zone));
             popup->Show();
             popup->Buy();
         }},
        {"a pet bought in the world", rich,
         [] {
             auto* popup = Find<UnlockPetPopup>();
             PetPurchasableZone* zone = FirstZone<PetPurchasableZone>(
                 [](PetPurchasableZone& z) { return z.Pet() != nullptr && !State::Instance->IsPetUnlock(z.ItemId()); });
             ASSERT_TRUE(popup && zone);
             ASSERT_TRUE(popup->SetPetData(*zone));
             popup->Show();
             popup->Buy();
             // Proves that the purchase went through. Without it, any other change in the file
             // would satisfy the check that the action changed something.
             ASSERT_TRUE(State::Instance->IsPetUnlock(zone->ItemId()));
         }},
        {"a map bought", rich,
         [] {
             auto* maps = Find<TeleportPopup>();
             ASSERT_TRUE(maps && maps->m_entries.size() > 1);
             maps->Show();
             Tap(maps->m_entries.at(1)->m_teleportButton);
         }},
        {"a timed reward claimed", [] {},
         [] {
             auto* rewards = Find<RewardItemManager>();
             ASSERT_NE(rewards, nullptr);
             rewards->Show();
             ASSERT_TRUE(rewards->m_items[0] && rewards->m_items[0]->m_canClick);
             Tap(rewards->m_items[0]->m_button);
         }},
        {"a stored spin", [] {},
         [this] {
             auto* spin = Find<LuckySpin>();
             ASSERT_NE(spin, nullptr);
             spin->Show();
             Tap(spin->m_spin);
             ASSERT_TRUE(spin->m_isSpinning);
             // The spin is paid when the wheel stops, so the action has to last until then for the
             // writes of the payout to be counted and killed at.
             ASSERT_TRUE(RunUntil([spin] { return !spin->m_isSpinning; }, 10.0));
         }},
        {"spins bought", rich,
         [] {
             auto* spin = Find<LuckySpin>();
             ASSERT_NE(spin, nullptr);
             spin->Show();
             Tap(spin->m_getMoreSpins);
         }},
        {"the offline spin bonus", [] {},
         [this] {
             // Back after two days away: two spins, and the marker moved on by the days they pay for.
             now = now.AddDays(2);
             ASSERT_NE(State::Instance, nullptr);
             // Called by hand in place of the player's return, now that the clock stands two days
             // later. The three spins expected are the one a new store starts with and two for the
             // days away.
             State::Instance->OnApplicationPause(false);
             ASSERT_EQ(State::SpinsLeft(), 3);
         }},
        {"a pet crafted",
         [] {
             // Both writes belong to the set-up and come before the hook is set, so neither of
             // them is a point to kill at.
             Prefs::SetPetAmount(0, 0, 3);
             Prefs::SetPetUnlockState("1");
         },
         [] {
             auto* bag = Find<PetBag>();
             ASSERT_NE(bag, nullptr);
             bag->SetCurrentButton(0);
             bag->CraftCurrentPet();
         }},
    };
    // Each action starts again from its own fresh file, so the order of the list does not matter.
    for (const Scenario& scenario : scenarios) {
        Check(scenario);
    }
}

}  // namespace
