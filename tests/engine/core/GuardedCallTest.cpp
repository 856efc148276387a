/*
 * Checks that GuardedCall turns whatever a callable throws into a report and a false result, so
 * that the caller can go on. The call site shapes the report: a label, an optional object whose
 * name goes in front and whose id goes on the log entry, and an optional function that takes the
 * message in place of the engine log.
 */
#include "engine/core/GuardedCall.h"

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {
class GuardedCallTest : public EngineFixture {};

class Mover : public Component {};

// Route is handed over by address and can't capture anything, so its messages are collected here.
std::vector<std::string> g_routed;
void Route(std::string message) { g_routed.push_back(std::move(message)); }
}  // namespace

TEST_F(GuardedCallTest, AFailingCallIsLoggedWithItsContextAndTheCallerGoesOn) {
    GameObject* player = GameObject::Create("Player");
    Mover* mover = player->AddComponent<Mover>();
    struct Case {
        const char* name;
        CallSite site;
        std::function<void()> fn;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"plain", {"tween"}, [] { throw std::runtime_error("bad ease"); }, "Exception in tween: bad ease"},
        {"component", {"Update", mover}, [] { throw std::logic_error("boom"); }, "Exception in Player.Update ("},
        {"object", {"OnMark", player}, [] { throw std::runtime_error("x"); }, "Exception in Player.OnMark: x"},
        {"not an exception", {"posted work"}, [] { throw 42; }, "Exception in posted work"},
    };
    for (const Case& c : cases) {
        Debug::ClearHistory();
        EXPECT_FALSE(GuardedCall(c.site, c.fn)) << c.name;
        EXPECT_TRUE(Logged(c.expected)) << c.name;
        // The component case is named after its GameObject, Player, but carries the component's
        // own id; a site without an object logs id 0.
        const uint64_t about = c.site.object ? c.site.object->GetInstanceID() : 0;
        EXPECT_EQ(Debug::History().back().contextId, about) << c.name;
    }

    int ran = 0;
    EXPECT_TRUE(GuardedCall({"tween"}, [&] { ++ran; }));
    EXPECT_EQ(ran, 1);
}

TEST_F(GuardedCallTest, ARoutedReportSkipsTheEngineLog) {
    g_routed.clear();
    Debug::ClearHistory();
    EXPECT_FALSE(GuardedCall({"[Ads] callback", nullptr, &Route}, [] { throw std::runtime_error("no fill"); }));
    EXPECT_EQ(g_routed, (std::vector<std::string>{"Exception in [Ads] callback: no fill"}));
    EXPECT_TRUE(Debug::History().empty());
}
