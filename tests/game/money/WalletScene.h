/*
 * Builds a complete money scene in one call and hands it back as a plain struct of pointers. Build
 * makes the labels and coin images first, then the wallets that refer to them, then the animators
 * that refer to both, then runs the caller's hook and adds the saver last. The struct owns
 * nothing: its pointers lead to objects in the world, so they are good for as long as those
 * objects live. A default-constructed WalletScene holds nulls and an empty image list until a
 * Build result is assigned to it.
 */
#pragma once
// A small minigame scene with the three wallets, their labels, the saver and a coin animator, built as a scene
// builds it (references set before anything wakes).

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/MoneyCalculation/CupController.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/MoneyCalculation/MoneyReceiveAnimator.h"
#include "game/MoneyCalculation/MoneySaveControl.h"
#include "game/MoneyCalculation/MoneyUIView.h"

#include <functional>

struct WalletScene {
    HeightMoneyController* coins = nullptr;
    MoneyController* gems = nullptr;
    CupController* cups = nullptr;
    MoneyUIView* coinView = nullptr;
    MoneySaveControl* saver = nullptr;
    MoneyReceiveAnimator* coinAnimator = nullptr;
    MoneyReceiveAnimator* cupAnimator = nullptr;
    Text* totalLabel = nullptr;
    Text* jumpLabel = nullptr;
    Text* multiplierLabel = nullptr;
    GameObject* jumpHolder = nullptr;
    Transform* icon = nullptr;
    std::vector<Transform*> coinImages;

    // extra runs inside the build, after the wallets exist and before anything wakes.
    static WalletScene Build(int coinImages = 3, const std::function<void(WalletScene&)>& extra = {}) {
        WalletScene scene;
        // Stays open until Build returns, so even the saver's wallet references, which are
        // assigned last, are in place in time.
        World::BuildScope scope;
        GameObject* canvas = UI::CreateCanvas("Canvas");
        Transform& root = canvas->transform();
        scene.totalLabel = UI::CreateObject("Total", &root)->AddComponent<Text>();
        scene.jumpHolder = UI::CreateObject("Jump", &root);
        scene.jumpLabel = UI::CreateObject("JumpText", &scene.jumpHolder->transform())->AddComponent<Text>();
        scene.multiplierLabel = UI::CreateObject("Multiplier", &root)->AddComponent<Text>();
        scene.icon = &UI::CreateObject("CoinIcon", &root)->transform();
        scene.icon->SetPosition(Vector3(300, 600, 0));
        GameObject* coinParent = UI::CreateObject("Coins", &root);
        for (int i = 0; i < coinImages; ++i) {
            GameObject* coin = UI::CreateObject("Coin" + std::to_string(i), &coinParent->transform());
            coin->SetActive(false);
            scene.coinImages.push_back(&coin->transform());
        }

        GameObject* wallets = GameObject::Create("Wallets");
        scene.coinView = wallets->AddComponent<MoneyUIView>();
        scene.coinView->m_totalCoinTxt = scene.totalLabel;
        scene.coinView->m_jumpCoinTxt = scene.jumpLabel;
        scene.coinView->m_multiplierTxt = scene.multiplierLabel;
        scene.coinView->m_jumpCoinObject = scene.jumpHolder;
        scene.coins = wallets->AddComponent<HeightMoneyController>();
        scene.coins->m_view = scene.coinView;
        // 1 leaves the height formula unscaled; a multiplier of 0 would make every potential
        // payout 0.
        scene.coins->m_moneyMultiplier = 1;
        // The gem and cup wallets get no view; the labels above belong to the coin wallet.
        scene.gems = GameObject::Create("Gems")->AddComponent<MoneyController>();
        scene.cups = GameObject::Create("Cups")->AddComponent<CupController>();

        scene.coinAnimator = GameObject::Create("CoinAnimator")->AddComponent<MoneyReceiveAnimator>();
        scene.coinAnimator->m_controller = scene.coins;
        scene.coinAnimator->m_moneyTarget = scene.icon;
        for (Transform* coin : scene.coinImages) {
            scene.coinAnimator->m_moneyGraphics.emplace_back(coin);
        }
        scene.cupAnimator = GameObject::Create("CupAnimator")->AddComponent<MoneyReceiveAnimator>();
        scene.cupAnimator->m_controller = scene.cups;
        scene.cupAnimator->m_moneyTarget = scene.icon;
        // The cup animator shares the first coin image with the coin animator. front() needs a
        // non-empty vector, so coinImages has to be 1 or more.
        scene.cupAnimator->m_moneyGraphics.emplace_back(scene.coinImages.front());

        // An empty function tests false, which is how the default argument skips the hook. While
        // extra runs, the wallets and both animators are set in scene, but saver is still null.
        if (extra) {
            extra(scene);
        }
        scene.saver = GameObject::Create("Saver")->AddComponent<MoneySaveControl>();
        scene.saver->m_coinMoney = scene.coins;
        scene.saver->m_gemMoney = scene.gems;
        scene.saver->m_cupMoney = scene.cups;
        return scene;
    }
};
