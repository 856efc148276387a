/*
 * Tests popups that animate in and out, and short notices that share a fixed number of slots. A
 * popup is shown or hidden at once in its flag, but its object is switched off only when the
 * closing animation has ended, and OnHidden runs at that moment. Notices take the next slot in
 * turn and are dropped if that slot is still busy. Both run on game time, so tests sample them by
 * running frames of 0.01 s or stop them through the time scale.
 */
#include "utilities/UI/BasePopup.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "tests/support/NoticeSlots.h"
#include "tests/utilities/UtilitiesFixture.h"
#include "utilities/Data/Consts.h"
#include "utilities/Manager/AudioManager.h"
#include "utilities/UI/ButtonEffectLogic.h"
#include "utilities/UI/UINotify.h"

#include <gtest/gtest.h>

namespace {

// Counts the calls and passes them on to the base class, so the popup behaves as usual while tests
// see whether the overrides were reached.
class CountingPopup : public BasePopup {
public:
    void Hide() override {
        ++hides;
        BasePopup::Hide();
    }
    void OnHidden() override {
        ++hiddenCalls;
        BasePopup::OnHidden();
    }
    int hides = 0;
    int hiddenCalls = 0;
};

class PopupTest : public UtilitiesFixture {
protected:
    void SetUp() override {
        UtilitiesFixture::SetUp();
        // The first notice manager keeps the static slot, so one left over from before would win
        // over the manager a test builds.
        UINotify::Instance = nullptr;
        GameObject* audioObject = GameObject::Create("Audio");
        audioObject->SetActive(false);
        audio = audioObject->AddComponent<AudioManager>();
        audio->soundSources.emplace_back(audioObject->AddComponent<AudioSource>());
        audio->m_popupSound = AudioClip::Create("popup", 0.2f);
        audio->m_notify = AudioClip::Create("notify", 0.2f);
        audioObject->SetActive(true);
    }

    CountingPopup& BuildPopup(bool withClose = true) {
        GameObject* root = UI::CreateObject("Popup");
        root->SetActive(false);
        GameObject* body = UI::CreateObject("Main", &root->transform());
        auto* popup = root->AddComponent<CountingPopup>();
        popup->main = body->AddComponent<CanvasGroup>();
        if (withClose) {
            popup->btnClose = UI::CreateObject("Close", &body->transform())->AddComponent<ButtonEffectLogic>();
        }
        root->SetActive(true);  // wakes the popup
        root->SetActive(false);
        return *popup;
    }

    float scale(const BasePopup& popup) const { return popup.main->transform().localScale().x; }
    float alpha(const BasePopup& popup) const { return popup.main->alpha(); }
    int sounds(const char* clip) { return AudioSystem::Get().recording()->CountOf(clip); }
    // Whole frames of 0.01 s, so sampled times are exact.
    void Run(double seconds) { engine().RunFor(seconds, 0.01); }

    AudioManager* audio = nullptr;
};

TEST_F(PopupTest, ShowPopsInAndFadesIn) {
    CountingPopup& popup = BuildPopup();
    popup.Show();
    EXPECT_TRUE(popup.isShow);
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_EQ(sounds("popup"), 1);
    Run(0.05);
    // The scale rises from 0.5 to 1.2 in 0.1 s; halfway is (0.5 + 1.2) / 2 = 0.85. It then settles
    // from 1.2 to 1.0 in another 0.1 s.
    EXPECT_NEAR(scale(popup), 0.85f, 0.03f);
    Run(0.05);
    EXPECT_NEAR(scale(popup), 1.2f, 0.03f);
    Run(0.11);  // the second step starts in the frame after the first ends
    EXPECT_NEAR(scale(popup), 1.0f, 1e-4f);
    // The fade takes 0.5 s and runs beside the scaling: 0.21 / 0.5 = 0.42.
    EXPECT_NEAR(alpha(popup), 0.42f, 0.03f);
    Run(0.3);
    EXPECT_FLOAT_EQ(alpha(popup), 1.0f);
}

TEST_F(PopupTest, HideShrinksFadesOutAndThenSwitchesOff) {
    CountingPopup& popup = BuildPopup();
    popup.Show();
    // Lets the opening finish, so that hiding starts from full size and full alpha.
    Run(0.6);
    popup.Hide();
    EXPECT_FALSE(popup.isShow);
    EXPECT_TRUE(popup.gameObject().activeSelf());
    Run(0.21);
    EXPECT_NEAR(scale(popup), 0.0f, 1e-4f);
    // The body has shrunk to nothing after 0.2 s, but the fade lasts 0.3 s, and the object is
    // switched off only after the longer of the two.
    EXPECT_TRUE(popup.gameObject().activeSelf());
    Run(0.1);
    EXPECT_FLOAT_EQ(alpha(popup), 0.0f);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_EQ(popup.hiddenCalls, 1);
}

TEST_F(PopupTest, ShowingAgainWhileClosingKeepsThePopupOpen) {
    CountingPopup& popup = BuildPopup();
    popup.Show();
    Run(0.6);
    popup.Hide();
    Run(0.1);
    // Showing has to cancel the closing that is under way. Otherwise its end, 0.2 s from here,
    // would switch the reopened popup off and run OnHidden.
    popup.Show();
    Run(1.0);
    EXPECT_TRUE(popup.isShow);
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_EQ(popup.hiddenCalls, 0);
    EXPECT_NEAR(scale(popup), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(alpha(popup), 1.0f);
}

TEST_F(PopupTest, ShowingAnOpenPopupReplaysFromTheStart) {
    CountingPopup& popup = BuildPopup();
    popup.Show();
    Run(0.6);
    popup.Show();
    EXPECT_EQ(sounds("popup"), 2);
    // A zero-length frame applies the start values, scale 0.5 and alpha 0, without moving on from
    // them.
    Step(0.0);
    EXPECT_NEAR(scale(popup), 0.5f, 1e-4f);
    EXPECT_NEAR(alpha(popup), 0.0f, 1e-4f);
}

TEST_F(PopupTest, HidingAHiddenPopupRunsOnHiddenAgain) {
    CountingPopup& popup = BuildPopup();
    // The popup was not shown before, yet hiding still goes through the closing steps and reaches
    // OnHidden, so an override must cope with that.
    popup.Hide();
    Run(0.4);
    EXPECT_EQ(popup.hiddenCalls, 1);
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

TEST_F(PopupTest, TheCloseButtonRunsTheOverride) {
    CountingPopup& popup = BuildPopup();
    popup.Show();
    popup.btnClose->Press();
    // The button calls Hide virtually, so a derived popup's version runs and not just the base
    // one.
    EXPECT_EQ(popup.hides, 1);
    EXPECT_FALSE(popup.isShow);
}

TEST_F(PopupTest, APopupWithoutCloseButtonWorks) {
    CountingPopup& popup = BuildPopup(false);
    popup.Show();
    Run(0.6);
    popup.Hide();
    Run(0.4);
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

TEST_F(PopupTest, DestroyingTheBodyEndsItsAnimationsWithoutOnHidden) {
    CountingPopup& popup = BuildPopup();
    popup.Show();
    Run(0.6);
    popup.Hide();
    // The animations belong to the body and end with it. OnHidden hangs on their completion, so it
    // does not run and the root object stays on.
    Destroy(&popup.main->gameObject());
    Run(0.5);
    EXPECT_EQ(popup.hiddenCalls, 0);
    EXPECT_TRUE(popup.gameObject().activeSelf());
    popup.Show();  // no body: the sound still plays, nothing else moves
    EXPECT_EQ(sounds("popup"), 2);
}

TEST_F(PopupTest, GameTimeAtZeroFreezesTheAnimation) {
    CountingPopup& popup = BuildPopup();
    popup.Show();
    Time::SetTimeScale(0.0f);
    // Twice the length of the fade-in, so alpha would be at 1 if the animation ran on real time.
    Run(1.0);
    EXPECT_NEAR(alpha(popup), 0.0f, 1e-4f);
    Time::SetTimeScale(1.0f);
}

class NotifyTest : public PopupTest {
protected:
    UINotify& BuildNotify(int slots) { return BuildNoticeSlots(slots); }
    bool showing(const UINotify& notify, int slot) const {
        return notify.notifies[static_cast<size_t>(slot)]->activeSelf();
    }
};

TEST_F(NotifyTest, ABusySlotDropsTheNoticeSilently) {
    UINotify& notify = BuildNotify(1);
    notify.NotifyMoney();
    EXPECT_TRUE(showing(notify, 0));
    EXPECT_EQ(notify.txtNotifies[0]->text(), "Not enough money!");
    notify.NotifyGem();
    EXPECT_EQ(notify.txtNotifies[0]->text(), "Not enough money!");
    EXPECT_EQ(sounds("notify"), 1);
    // With a single slot the next index wraps back to 0, so this value alone does not tell a shown
    // notice from a dropped one; the text and the sound count do.
    EXPECT_EQ(notify.index(), 0);
    // A notice stays for about 1.5 s; after that its slot can be used again.
    Run(1.52);
    EXPECT_FALSE(showing(notify, 0));
    notify.NotifyGem();
    EXPECT_EQ(notify.txtNotifies[0]->text(), "Not enough gem!");
    EXPECT_EQ(sounds("notify"), 2);
}

TEST_F(NotifyTest, NoticesRotateOverTheSlots) {
    UINotify& notify = BuildNotify(3);
    notify.Notify("a");
    notify.Notify("b");
    EXPECT_TRUE(showing(notify, 0));
    EXPECT_TRUE(showing(notify, 1));
    EXPECT_FALSE(showing(notify, 2));
    EXPECT_EQ(notify.index(), 2);
    notify.Notify("c");
    // Slot 2 was the last of three, so the next index wraps to 0.
    EXPECT_EQ(notify.index(), 0);
    notify.Notify("dropped");  // slot 0 still shows "a"
    EXPECT_EQ(notify.txtNotifies[0]->text(), "a");
    Run(1.52);
    notify.Notify("d");
    EXPECT_EQ(notify.txtNotifies[0]->text(), "d");
    // A dropped notice does not move the index on. If it had, "d" would have gone to slot 1 and
    // the index would now be 2.
    EXPECT_EQ(notify.index(), 1);
}

TEST_F(NotifyTest, WhileTimeStandsStillNoticesStayAndLaterOnesAreDropped) {
    UINotify& notify = BuildNotify(2);
    Time::SetTimeScale(0.0f);
    notify.Notify("a");
    notify.Notify("b");
    // Twice as long as a notice normally stays, but its timer counts game time and does not
    // advance, so both slots remain taken.
    Run(3.0);
    EXPECT_TRUE(showing(notify, 0));
    EXPECT_TRUE(showing(notify, 1));
    notify.Notify("c");
    EXPECT_EQ(notify.txtNotifies[0]->text(), "a");
    Time::SetTimeScale(1.0f);
    Run(1.52);
    EXPECT_FALSE(showing(notify, 0));
}

TEST_F(NotifyTest, TheFirstManagerKeepsServing) {
    UINotify& first = BuildNotify(1);
    UINotify& second = BuildNotify(1);
    // Taken before the frame that destroys the second manager, since the plain reference cannot be
    // used afterwards. The Ref turns false once its object is gone.
    Ref<GameObject> secondObject = &second.gameObject();
    Step();
    EXPECT_EQ(UINotify::Instance.get(), &first);
    EXPECT_FALSE(secondObject);
}

TEST_F(NotifyTest, ANoticeWhoseObjectIsGoneDoesNotCrashItsTimer) {
    UINotify& notify = BuildNotify(1);
    notify.Notify("a");
    Destroy(&notify.gameObject());
    // Runs past the moment the notice's timer would have ended, when it would try to switch off an
    // object that no longer exists.
    Run(2.0);
    SUCCEED();
}

TEST_F(NotifyTest, FailedRewardedAdToast) {
    Consts::NotiAdsFail();  // no manager: nothing
    UINotify& notify = BuildNotify(1);
    Consts::NotiAdsFail();
    EXPECT_EQ(notify.txtNotifies[0]->text(), "Watch video failed! Try again!");
}

}  // namespace
