/*
 * Checks the popup frame, the shared canvas and the side buttons that UIKit builds. BuildPopup
 * fills a PopupFrame with the pieces it made, and the first test drives the popup through those
 * and through Show.
 */
#include "scenes/prefabs/UIKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/EngineFixture.h"
#include "utilities/UI/BasePopup.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <gtest/gtest.h>

namespace {

class UIKitTest : public EngineFixture {};

TEST_F(UIKitTest, PopupStartsHiddenOpensAndClosesByItsCloseButton) {
    UIKit::PopupFrame frame;
    auto* popup = UIKit::BuildPopup<BasePopup>("Test Popup", UIKit::GameCanvas(), {600.0f, 700.0f}, "TEST", &frame);
    Step();
    EXPECT_FALSE(frame.root->activeSelf());
    ASSERT_TRUE(popup->main);
    // The popup must hold the very button the frame reports, since the press below goes through
    // the frame.
    ASSERT_EQ(popup->btnClose.get(), frame.close);

    popup->Show();
    // Sixty frames let the opening finish; the alpha is expected to have reached its full value by
    // then.
    Frames(60);
    EXPECT_TRUE(frame.root->activeInHierarchy());
    EXPECT_FLOAT_EQ(popup->main->alpha(), 1.0f);
    frame.close->onClick.Invoke();
    Frames(60);
    EXPECT_FALSE(popup->isShow);
    EXPECT_FALSE(frame.root->activeSelf());
}

TEST_F(UIKitTest, OneGameCanvasPerSceneCarriesTheSideButtons) {
    Transform& canvas = UIKit::GameCanvas();
    EXPECT_EQ(&UIKit::GameCanvas(), &canvas);
    ButtonEffectLogic* left = UIKit::SideButton("Settings Button", UIKit::Side::Left, 0, "Settings");
    ButtonEffectLogic* right = UIKit::SideButton("Bag Button", UIKit::Side::Right, 0, "Pets");
    EXPECT_EQ(left->transform().parent(), &canvas);
    EXPECT_EQ(right->transform().parent(), &canvas);
}

TEST_F(UIKitTest, PopupsDrawOverSideButtonsBuiltAfterThem) {
    UIKit::PopupFrame frame;
    UIKit::BuildPopup<BasePopup>("Early Popup", UIKit::GameCanvas(), {600.0f, 700.0f}, "EARLY", &frame);
    ButtonEffectLogic* button = UIKit::SideButton("Late Button", UIKit::Side::Left, 1, "Late");
    // A later sibling draws on top, so the button needs the lower index although it was built
    // second.
    EXPECT_LT(button->transform().GetSiblingIndex(), frame.root->transform().GetSiblingIndex());
}

}  // namespace
