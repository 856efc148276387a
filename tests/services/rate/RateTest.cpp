/*
 * Checks the rating prompt from the decision to show it to the handover to a store review or the
 * store page. MakeGate builds the gate with a template that creates the popup on demand, so the
 * popup exists only after a successful ShowRate. Showing depends on a static switch and on a
 * stored flag that allows one prompt per installation. Popup slides and review requests take time,
 * so the tests let some pass with Run before they read the outcome.
 */
#include "services/rate/PWRate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UI.h"
#include "services/rate/ButtonScale.h"
#include "services/rate/RateManager.h"
#include "tests/services/ServicesFixture.h"
#include "utilities/Data/PrefData.h"

#include <gtest/gtest.h>

namespace {

using PW::Rate::ButtonScale;
using PW::Rate::RateManager;

class RateTest : public ServicesFixture {
protected:
    PWRate& MakeGate(bool withTemplate = true) {
        World::BuildScope scope;  // wired before it wakes, as a scene would
        GameObject* root = GameObject::Create("Rate");
        canvas = UI::CreateCanvas("RateCanvas");
        auto* rate = root->AddComponent<PWRate>();
        rate->canvasTrans = &canvas->transform();
        if (withTemplate) {
            // Runs when the popup is shown, not here. It captures this to hand the new manager to
            // the test through made, which stays empty until then.
            rate->rateTemplate = [this](Transform* parent) {
                GameObject* popup = UI::CreateObject("Popup", parent);
                auto* manager = popup->AddComponent<RateManager>();
                manager->canvasGroup = popup->AddComponent<CanvasGroup>();
                manager->btnBackdrop = UI::CreateObject("Backdrop", &popup->transform())->AddComponent<Button>();
                manager->feedbackObj = UI::CreateObject("Feedback", &popup->transform());
                // The order of creation is the order of the rating: index 0 is one star and the
                // last index is the top rating.
                for (int i = 0; i < RateManager::kStars; ++i) {
                    manager->starsOn.emplace_back(UI::CreateObject("Star", &popup->transform()));
                }
                made = manager;
                return popup;
            };
        }
        return *rate;
    }
    // Needs a popup that has been built, because it reads the stars through made.
    int litStars() const {
        int lit = 0;
        for (const Ref<GameObject>& star : made->starsOn) {
            lit += star->activeSelf() ? 1 : 0;
        }
        return lit;
    }

    GameObject* canvas = nullptr;
    Ref<RateManager> made;
};

TEST_F(RateTest, ThePromptShowsOncePerInstallationAndOnlyWithTheSwitchOn) {
    PWRate& rate = MakeGate();
    EXPECT_FALSE(rate.ShowRate());  // switch off: nothing changes
    EXPECT_FALSE(PrefData::User_RateShowed.Get());
    InitGame::on_off_rate = true;
    EXPECT_TRUE(rate.ShowRate());
    EXPECT_TRUE(PrefData::User_RateShowed.Get());
    EXPECT_TRUE(PWRate::PopupShowing);
    ASSERT_TRUE(made);
    made->HidePopup();
    // The popup takes a moment to close, and PopupShowing is still to be cleared when HidePopup
    // returns.
    Run(0.5);
    EXPECT_FALSE(PWRate::PopupShowing);
    EXPECT_FALSE(rate.ShowRate());

    // A rated installation drops the canvas at the next start; the gate itself stays and answers.
    Destroy(&rate.gameObject());
    Step();
    PWRate& next = MakeGate();
    // A Ref turns false once its object is destroyed, which the raw canvas pointer could not show.
    const Ref<GameObject> dropped = canvas;
    Step();
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(PWRate::Instance);
    EXPECT_FALSE(next.ShowRate());
}

// The stored flag may be written only once a popup has been made; otherwise a missing template
// would use up the single prompt of the installation.
TEST_F(RateTest, AGateWithoutAPopupRecordsNothing) {
    InitGame::on_off_rate = true;
    PWRate& rate = MakeGate(false);
    EXPECT_FALSE(rate.ShowRate());
    EXPECT_FALSE(PrefData::User_RateShowed.Get());
    EXPECT_FALSE(rate.rated());
}

TEST_F(RateTest, StarsLightUpToTheChoiceAndTheTopOneHandsOverToTheStore) {
    InitGame::on_off_rate = true;
    PWRate& rate = MakeGate();
    ASSERT_TRUE(rate.ShowRate());
    made->btnBackdrop->onClick.Invoke();  // during the slide-in: nothing
    EXPECT_TRUE(PWRate::PopupShowing);
    // The slide-in has to finish before the popup takes input.
    Run(0.3);
    // The choice is an index from zero, so 1 lights two stars. A lower choice then puts stars out
    // again, and 99 is clamped to index 4, which lights five.
    made->OnStarClick(1);
    EXPECT_EQ(litStars(), 2);
    EXPECT_TRUE(made->showFB);
    made->OnStarClick(0);
    EXPECT_EQ(litStars(), 1);
    made->OnStarClick(99);  // clamped to the top rating
    EXPECT_EQ(litStars(), 5);
    // The top rating closes the popup without a further click. The review was launched, so the
    // store page is not opened as well.
    Run(0.5);
    EXPECT_FALSE(PWRate::PopupShowing);
    EXPECT_EQ(platform.review->launchCount(), 1);
    EXPECT_TRUE(platform.device->openedUrls().empty());
}

TEST_F(RateTest, AFailedReviewRequestOpensTheStorePageOnce) {
    // Set before the gate is made, so that the early request fails as well as the one after the
    // star click.
    platform.review->SetRequestError(ReviewErrorCode::NetworkError);
    InitGame::on_off_rate = true;
    PWRate& rate = MakeGate();
    ASSERT_TRUE(rate.ShowRate());
    Run(0.5);
    EXPECT_TRUE(platform.device->openedUrls().empty());  // the unforced request fails quietly
    made->OnStarClick(4);
    Run(0.5);
    EXPECT_EQ(platform.review->launchCount(), 0);
    // The request made on the click falls back to the store page, and exactly one address shows
    // that the earlier failure did not open it too.
    ASSERT_EQ(platform.device->openedUrls().size(), 1u);
    EXPECT_EQ(platform.device->openedUrls()[0], PWRate::StoreListingAddress());
}

TEST_F(RateTest, AButtonScaleWithNoSpeedScalesAtOnce) {
    GameObject* object = UI::CreateObject("Star");
    auto* scale = object->AddComponent<ButtonScale>();
    PointerEventData event;
    scale->OnPointerDown(event);
    // Half of the 0.1 s press takes the scale half of the way from 1 to 1.1, so about 1.05; the
    // tolerance allows for whole frames.
    Run(0.05);
    EXPECT_NEAR(object->transform().localScale().x, 1.05f, 0.02f);  // 0.1 s for the full press
    scale->OnPointerExit(event);
    Run(0.2);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.0f);
    // With zero speed there is no animation to wait for, so the checks below read the scale
    // straight after the event, with no Run between them.
    scale->_scaleSpeed = 0.0f;
    scale->OnPointerEnter(event);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.1f);
    scale->OnPointerUp(event);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.0f);
}

}  // namespace
