#include "scenes/prefabs/ShopPopups.h"

#include "game/Data/SkinShopData.h"
#include "game/SkinsAndWings/PlayerDataSetter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/World.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnimator.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/UI/PurchasableItemButton.h"
#include "game/UI/SkinShopListDisplayPopup.h"
#include "game/UI/UIMenuButtons.h"
#include "game/UI/WingShopListDisplayPopup.h"
#include "scenes/prefabs/SceneGameState.h"
#include "scenes/prefabs/UIKit.h"
#include "utilities/Look/Look.h"
#include "utilities/UI/ButtonEffectLogic.h"

namespace {

const Vector2 kCardSize(660.0f, 1000.0f);
const Vector2 kCell(132.0f, 132.0f);
constexpr float kCellGap = 14.0f;
// Four cells and three gaps take 4 * 132 + 3 * 14 = 570 of the grid's 620 width; three rows take
// 424 of its 440 height.
constexpr int kColumns = 4;
// The skin the shop's picture shows: one that takes a few ads.
constexpr size_t kPictureSkin = 4;

// One list cell: the item's picture on a navy tile, dimmed by the lock while not owned.
GameObject* ItemButton(Transform* parent) {
    // The position does not matter here: the grid layout places the cell. The picture is 116
    // square, which leaves an 8-wide edge of the tile visible.
    GameObject* object = UIKit::Node("Item", *parent, Vector2(0.5f), Vector2(0.0f), kCell);
    UIKit::Paint(*object, Look::ColorOf("ui.panel"), true);
    auto* button = object->AddComponent<PurchasableItemButton>();
    button->m_selectButton = object->AddComponent<ButtonEffectLogic>();
    button->m_displayImage = UIKit::Icon(
        *UIKit::Node("Icon", object->transform(), Vector2(0.5f), Vector2(0.0f), kCell - Vector2(16.0f)), "");
    // Added after the picture so that it lies over it; it is not hidden here, so the shop has to
    // hide it for owned items.
    GameObject* lock = UIKit::FullScreen("Lock", object->transform());
    UIKit::Paint(*lock, Look::ColorOf("ui.locked"));
    UIKit::LabelNode("Caption", lock->transform(), Vector2(0.5f, 0.0f), Vector2(0.0f, 20.0f), Vector2(kCell.x, 30.0f),
                     "LOCKED", 20.0f, Look::ColorOf("ui.text"));
    button->m_lockedGraphics = lock;
    return object;
}

// A face of the select-or-buy button: its own colour and word over the button.
GameObject* Face(const char* name, Transform& button, const char* colour, const char* word) {
    // The three faces are full-size children of the same button and overlap, so the shop has to
    // show one at a time.
    GameObject* face = UIKit::FullScreen(name, button);
    UIKit::Paint(*face, Look::ColorOf(colour));
    UIKit::Label(*UIKit::FullScreen("Label", face->transform()), word, 32.0f, Look::ColorOf("ui.text"));
    return face;
}

// What both shops share: the preview band (picture, name, price, select-or-buy button) and the item grid.
// Returns the details area, where each shop adds its own line.
Transform& BuildShopBody(ShopListDisplayPopup& shop, Transform& card) {
    GameObject* band =
        UIKit::Node("Preview", card, Vector2(0.5f, 1.0f), Vector2(0.0f, -290.0f), Vector2(kCardSize.x - 40.0f, 360.0f));
    UIKit::Paint(*band, Look::ColorOf("ui.panel"));
    Transform& preview = band->transform();
    // The wing shop's details area: it hides with no wing displayed, and the picture and button with it.
    GameObject* details = UIKit::FullScreen("Details", preview);
    Transform& info = details->transform();
    shop.m_previewImage =
        UIKit::Icon(*UIKit::Node("Picture", info, Vector2(0.0f, 0.5f), Vector2(150.0f, 0.0f), Vector2(240.0f)), "");
    Text* name = UIKit::LabelNode("Name", info, Vector2(0.5f, 0.5f), Vector2(120.0f, 120.0f), Vector2(360.0f, 64.0f),
                                  "", 44.0f, Look::ColorOf("ui.text"));
    name->SetShadow(Look::ColorOf("ui.textShadow"));
    name->gameObject().AddComponent<TextAnimator>();
    shop.m_name = name;
    UIKit::Icon(*UIKit::Node("Coin", info, Vector2(0.5f, 0.5f), Vector2(30.0f, 50.0f), Vector2(48.0f)), "coin");
    shop.m_price = UIKit::LabelNode("Price", info, Vector2(0.5f, 0.5f), Vector2(150.0f, 50.0f), Vector2(180.0f, 56.0f),
                                    "", 38.0f, Look::ColorOf("ui.text"), TextAnchor::MiddleLeft);

    // Made without a word of its own, since each face brings one.
    ButtonEffectLogic* select =
        UIKit::PushButton("Select", info, Vector2(0.5f, 0.5f), Vector2(120.0f, -115.0f), Vector2(300.0f, 88.0f), "");
    shop.m_selectButton = select;
    Transform& faces = select->transform();
    shop.m_selectedGraphic = Face("Equipped", faces, "ui.muted", "EQUIPPED");
    shop.m_selectGraphic = Face("Equip", faces, "ui.accent", "EQUIP");
    shop.m_purchaseGraphic = Face("Buy", faces, "ui.accent", "BUY");

    GameObject* grid =
        UIKit::Node("Items", card, Vector2(0.5f, 1.0f), Vector2(0.0f, -720.0f), Vector2(kCardSize.x - 40.0f, 440.0f));
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = kCell;
    layout->spacing = Vector2(kCellGap);
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = kColumns;
    layout->childAlignment = TextAnchor::UpperCenter;
    shop.m_contentTransform = &grid->transform();
    // The function itself is the template; no cell is built until it is called with a parent.
    shop.m_buttonTemplate = ItemButton;
    return details->transform();
}

SkinShopListDisplayPopup* BuildSkinShop() {
    UIKit::PopupFrame frame;
    auto* shop =
        UIKit::BuildPopup<SkinShopListDisplayPopup>("Skin Shop", UIKit::GameCanvas(), kCardSize, "SKINS", &frame);
    // Has to run before the buy face is used below, as it sets m_purchaseGraphic.
    BuildShopBody(*shop, *frame.card);
    // On the buy face, so the progress shows only while the displayed skin is still to be bought.
    Transform& buyFace = shop->m_purchaseGraphic->transform();
    GameObject* ads =
        UIKit::Node("Ad Progress", buyFace, Vector2(0.5f, 1.0f), Vector2(0.0f, 50.0f), Vector2(300.0f, 56.0f));
    shop->m_adAmount = UIKit::Label(*ads, "", 34.0f, Look::ColorOf("gold"));
    shop->m_adWatch = ads;
    // Kept for the coin-payment panel the shop never shows: priced skins pay with their ad.
    GameObject* coins =
        UIKit::Node("Coin Payment", buyFace, Vector2(0.5f, 1.0f), Vector2(0.0f, 50.0f), Vector2(300.0f, 56.0f));
    coins->SetActive(false);
    shop->m_moneyBuy = coins;
    return shop;
}

WingShopListDisplayPopup* BuildWingShop() {
    UIKit::PopupFrame frame;
    auto* shop =
        UIKit::BuildPopup<WingShopListDisplayPopup>("Wing Shop", UIKit::GameCanvas(), kCardSize, "WINGS", &frame);
    Transform& details = BuildShopBody(*shop, *frame.card);
    UIKit::LabelNode("Speed Caption", details, Vector2(0.5f, 0.5f), Vector2(70.0f, -20.0f), Vector2(200.0f, 56.0f),
                     "SPEED +", 32.0f, Look::ColorOf("ui.text"), TextAnchor::MiddleRight);
    shop->m_plusSpeed =
        UIKit::LabelNode("Speed", details, Vector2(0.5f, 0.5f), Vector2(230.0f, -20.0f), Vector2(120.0f, 56.0f), "",
                         36.0f, Look::ColorOf("gold"), TextAnchor::MiddleLeft);
    // The speed caption and number are children of this area, so they hide together with the name,
    // price and button.
    shop->m_infoZone = &details.gameObject();
    return shop;
}

}  // namespace

ShopPopups ShopPopups::Build(const ShopPopupsOptions& options) {
    const World::BuildScope scope;
    SceneGameState::Get();
    // The side buttons come before the popups, which draw over them.
    ButtonEffectLogic* skinButton = UIKit::SideButton("Skin Shop Button", UIKit::Side::Right, 1, "Skins", "skin_0");
    ButtonEffectLogic* wingButton =
        options.wingShop ? UIKit::SideButton("Wing Shop Button", UIKit::Side::Right, 2, "Wings", "wing_0") : nullptr;
    ShopPopups built;
    built.skins = BuildSkinShop();
    // What a shop equips, the player wears at once.
    built.skins->OnItemAssigned.AddListener(*built.skins, [](const ShopItem& item) {
        if (PlayerDataSetter* setter = PlayerDataSetter::Instance.get()) {
            setter->AssignPlayerModel(static_cast<const SkinShopData&>(item));
        }
    });
    built.wings = wingButton != nullptr ? BuildWingShop() : nullptr;
    UIMenuButtons& menu = UIKit::MenuButtons();
    menu.m_skin = skinButton;
    menu.m_skinPopup = built.skins;
    if (wingButton != nullptr) {
        menu.m_shop = wingButton;
        menu.m_shopPopup = built.wings;
        built.wings->OnItemAssigned.AddListener(*built.wings, [](const ShopItem& /*item*/) {
            if (PlayerDataSetter* setter = PlayerDataSetter::Instance.get()) {
                setter->AssignPlayerWings(VezezIvuDido_DataController::UserCurrentWing());
            }
        });
    }
    UIKit::PopupCanvas();
    if (options.openSkinShop) {
        // After the manager's set-up, which runs with the scene's first Starts.
        const Ref<SkinShopListDisplayPopup> shop = built.skins;
        MainThreadDispatcher::Post([shop] {
            if (!shop) {
                return;
            }
            shop->Show();
            if (shop->m_buttons.size() > kPictureSkin && shop->m_buttons[kPictureSkin]) {
                shop->m_buttons[kPictureSkin]->m_selectButton->onClick.Invoke();
            }
        });
    }
    return built;
}
