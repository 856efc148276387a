#pragma once
// The skin shop and the wing shop of a minigame scene: both popups on the in-game canvas, their side buttons,
// and the catalogues they list on the scene's game-state service.

class SkinShopListDisplayPopup;
class WingShopListDisplayPopup;

struct ShopPopupsOptions {
    // Opens the skin shop on the first frame with a skin still to be bought in the preview (for pictures).
    bool openSkinShop = false;
    // Wings speed up climbing; a scene without a climb sells none.
    bool wingShop = true;
};

struct ShopPopups {
    SkinShopListDisplayPopup* skins = nullptr;
    WingShopListDisplayPopup* wings = nullptr;

    // Call after the scene's HUD (the coin wallet) exists; adds the canvas's list-popup manager if missing.
    static ShopPopups Build(const ShopPopupsOptions& options = {});
};
