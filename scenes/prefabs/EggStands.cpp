/*
 * Builds a scene's egg shop: the stands, their price tags, the hatch popup with its 3D preview and
 * the guide to the first egg. Build works in an order where each step takes what earlier ones
 * made: bag, preview stage, popup, stands, tags, manager and tutorial. The preview is one egg and
 * one pet filmed by their own camera into one texture, which the popup's pictures show. Steps that
 * need loaded data are posted to the main thread dispatcher, holding Ref handles that are checked
 * when the call runs.
 */
#include "scenes/prefabs/EggStands.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnimator.h"
#include "engine/ui/UI.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Eggs/EggAnimScript.h"
#include "game/Eggs/EggHatcher.h"
#include "game/Eggs/EggPriceTag.h"
#include "game/Eggs/EggPurchasableZone.h"
#include "game/Eggs/EggShakeAnim.h"
#include "game/Eggs/EggTutorialObject.h"
#include "game/Eggs/EggsManager.h"
#include "game/Eggs/GuideLine.h"
#include "game/Eggs/HatchEggPopup.h"
#include "game/Eggs/HatchPreviewCamera.h"
#include "game/Eggs/PetChanceItem.h"
#include "game/Injectors/CAJ_EggTutInjector.h"
#include "game/Injectors/EggTutInjector.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/Pet/PetBag.h"
#include "game/Pet/PetRenderer.h"
#include "game/States/ClimbFall.h"
#include "game/States/SlideDown.h"
#include "scenes/prefabs/AvatarPets.h"
#include "scenes/prefabs/SceneGameState.h"
#include "scenes/prefabs/UIKit.h"
#include "scenes/prefabs/models/EggModels.h"
#include "scenes/prefabs/models/ModelObject.h"
#include "scenes/prefabs/models/PetModels.h"
#include "utilities/Look/Look.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The preview stage stands far off the course, where no camera of the game looks.
const Vector3 kPreviewStage(0.0f, -400.0f, 4000.0f);
// Width and height of the texture. It is square like the pictures that show it, so the models are
// not stretched.
constexpr int kPreviewPixels = 320;
const Vector2 kCardSize(640.0f, 1000.0f);
// The x serves as both width and depth of the trigger, and the y as its height.
const Vector2 kStandTrigger(2.4f, 2.0f);
constexpr float kStandEggScale = 1.3f;
// The egg-break clip: the crack, the shell bursting and the end, in seconds.
constexpr float kEggClipSeconds = 1.0f;

// Gives null when there are no maps. Otherwise the current map number is clamped to the list: with
// three maps, 7 picks the last one and -1 the first.
std::shared_ptr<const EggsData> CurrentMapEggs() {
    std::vector<EggsData> maps = SceneGameState::MapEggs();
    if (maps.empty()) {
        return nullptr;
    }
    const int map = std::clamp(VezezIvuDido_DataController::CurrentMap(), 0, static_cast<int>(maps.size()) - 1);
    // `maps` is this function's own list and ends here, so the chosen entry can be moved out
    // instead of copied.
    return std::make_shared<const EggsData>(std::move(maps[static_cast<size_t>(map)]));
}

// The bag the hatches land in. It stands on a plain object here; the bag popup, where a scene has one, carries it.
PetBag* Bag(VezezIvuDido_DataController& state, HeightMoneyController* coins) {
    // A bag already in the scene is returned as it stands, keeping its own data and money
    // controllers, so a second bag is not made.
    if (auto* existing = FindObjectOfType<PetBag>(true)) {
        return existing;
    }
    auto* bag = GameObject::Create("Pet Bag")->AddComponent<PetBag>();
    bag->m_dataController = &state;
    bag->m_moneyController = coins;
    // The slots load the stored amounts, which the game state reads when it wakes.
    const Ref<PetBag> ref = bag;
    // The call holds a Ref and not the plain pointer, because the bag may be gone by the time it
    // runs.
    MainThreadDispatcher::Post([ref] {
        if (PetBag* loaded = ref.get()) {
            loaded->InitList();
        }
    });
    return bag;
}

// The price over each stand, on a canvas under the HUD's.
void BuildPriceTags(const std::vector<EggPurchasableZone*>& stands) {
    GameObject* canvasObject = UI::CreateCanvas("Egg Prices", -1);
    auto* canvas = canvasObject->GetComponent<Canvas>();
    for (EggPurchasableZone* stand : stands) {
        // The name uses m_petData, so the caller must number the stands first. The tag starts 1000
        // units outside the canvas corner on both axes, so it is not seen at a wrong spot before
        // it has been placed.
        GameObject* tag = UIKit::Node("Price Tag " + std::to_string(stand->m_petData), canvasObject->transform(),
                                      Vector2(0.0f), Vector2(-1000.0f), Vector2(190.0f, 60.0f));
        UIKit::Paint(*tag, Look::ColorOf("ui.panel"));
        UIKit::Icon(
            *UIKit::Node("Coin", tag->transform(), Vector2(0.0f, 0.5f), Vector2(34.0f, 0.0f), Vector2(44.0f, 44.0f)),
            "coin");
        Text* label = UIKit::LabelNode("Price", tag->transform(), Vector2(0.0f, 0.5f), Vector2(118.0f, 0.0f),
                                       Vector2(120.0f, 56.0f), "", 34.0f, Look::ColorOf("gold"));
        label->SetShadow(Look::ColorOf("ui.textShadow"));
        // The label is created empty and handed to its stand, which makes the stand the one to
        // fill in the price.
        stand->m_text = label;
        auto* follow = tag->AddComponent<EggPriceTag>();
        follow->m_target = &stand->transform();
        follow->m_canvas = canvas;
    }
}

// The same mesh and material as the egg on the stand of this index, so an egg looks alike on its
// stand and in the popup.
MeshInfo EggLook(int index) { return {EggModels::Egg(index), Look::MaterialOf("character")}; }

// Makes the trigger, the stand's model and the egg on top of it. The zone comes back without its
// number or its label: Build sets m_petData and BuildPriceTags sets m_text.
EggPurchasableZone* BuildStand(Transform& parent, int index, const Vector3& at) {
    GameObject* stand = GameObject::Create("Egg Stand " + std::to_string(index), &parent);
    stand->transform().SetPosition(at);
    auto* trigger = stand->AddComponent<BoxCollider>();
    trigger->SetIsTrigger(true);
    // Raised by half its height, so the box rests on the ground: a height of 2.0 centred at 1.0
    // reaches from 0 to 2.
    trigger->SetCenter(Vector3(0.0f, kStandTrigger.y * 0.5f, 0.0f));
    trigger->SetSize(Vector3(kStandTrigger.x, kStandTrigger.y, kStandTrigger.x));
    auto* zone = stand->AddComponent<EggPurchasableZone>();
    ModelObject::Create("Stand", EggModels::Stand(), "prop", &stand->transform());
    GameObject* egg = ModelObject::Create("Egg", EggModels::Egg(index), "character", &stand->transform(),
                                          Vector3(0.0f, EggModels::kStandHeight, 0.0f));
    egg->transform().SetLocalScale(Vector3(kStandEggScale));
    // A later start for each further stand, 1.2, 1.55 and 1.9 seconds for the first three, so the
    // eggs do not all shake at once.
    egg->AddComponent<EggShakeAnim>()->m_delay = 1.2f + 0.35f * static_cast<float>(index);
    egg->AddComponent<BlobShadow>()->radius = 0.5f;
    return zone;
}

// The parts of the preview stage that the popup has to be wired to. The texture is shared
// ownership, while the rest are plain pointers to scene objects.
struct Preview {
    std::shared_ptr<RenderTexture> texture;
    HatchPreviewCamera* camera = nullptr;
    GameObject* egg = nullptr;
    GameObject* petZone = nullptr;
    Transform* petTurn = nullptr;
    GameObject* pet = nullptr;
    PetRenderer* petRenderer = nullptr;
};

// Carries the break's timing as events, in order: the crack at 0.45, the burst at 0.75 and the
// finish signal at 0.9, shortly before the clip ends at 1.0. The event names are plain strings, so
// the compiler will not notice a misspelt one.
std::shared_ptr<const AnimationClip> EggClip() {
    auto clip = std::make_shared<AnimationClip>(HatchEggPopup::kEggState, kEggClipSeconds);
    clip->AddEvent(0.45f, "PlayEggCrackEffect");
    clip->AddEvent(0.75f, "PlayEffect");
    clip->AddEvent(0.9f, "SendFinishSignal");
    return clip;
}

// The 3D corner the popup shows through a picture: the egg, and the pet on its turning pivot.
Preview BuildPreview() {
    Preview preview;
    GameObject* stage = GameObject::Create(EggStands::kPreviewName);
    stage->transform().SetPosition(kPreviewStage);
    preview.texture = std::make_shared<RenderTexture>(kPreviewPixels, kPreviewPixels, "hatch_preview");
    GameObject* eye = GameObject::Create("Preview Camera", &stage->transform());
    // From 0.6 up and 2.6 back, a tilt of 6 degrees brings the line of sight down by about 0.27,
    // so it passes some 0.33 above the stage's origin. With a 30 degree view, about 1.4 units fit
    // in the picture there, which limits how large the egg and the pet can be.
    eye->transform().SetLocalPosition(Vector3(0.0f, 0.6f, -2.6f));
    eye->transform().SetLocalEulerAngles(Vector3(6.0f, 0.0f, 0.0f));
    auto* camera = eye->AddComponent<Camera>();
    camera->SetFieldOfView(30.0f);
    camera->SetBackgroundColor(Look::ColorOf("ui.card"));
    camera->SetTargetTexture(preview.texture);
    preview.camera = eye->AddComponent<HatchPreviewCamera>();
    preview.camera->m_camera = camera;

    preview.egg = ModelObject::Create("Preview Egg", EggModels::Egg(0), "character", &stage->transform());
    preview.egg->AddComponent<EggShakeAnim>()->m_delay = 0.6f;
    auto* animator = preview.egg->AddComponent<Animator>();
    // The state and its clip both take their name from HatchEggPopup::kEggState, so the popup and
    // the animator cannot drift apart on it.
    animator->SetRuntimeAnimatorController(std::make_shared<RuntimeAnimatorController>(
        "Egg Break", std::vector<RuntimeAnimatorController::State>{{HatchEggPopup::kEggState, EggClip()}}));
    ParticleSystem::Settings shell;
    shell.startColor = Look::ColorOf("egg.spot");
    shell.endColor = shell.startColor.WithAlpha(0.0f);
    // No steady stream: with a rate of zero, particles come only when a burst is asked for.
    shell.rateOverTime = 0.0f;
    shell.startLifetime = 0.7f;
    shell.startSpeed = 1.6f;
    shell.startSize = 0.09f;
    // A child of the stage and not of the egg, so the shell pieces are not tied to the egg's
    // shaking or to whether it is shown.
    GameObject* burst = GameObject::Create("Shell Burst", &stage->transform());
    burst->transform().SetLocalPosition(Vector3(0.0f, 0.45f, 0.0f));
    auto* particles = burst->AddComponent<ParticleSystem>(shell);
    preview.egg->AddComponent<EggAnimScript>()->m_particle = particles;

    preview.petZone = GameObject::Create("Preview Pet Zone", &stage->transform());
    // Pets face +Z: turned round, they end their turn facing the camera on its lit side.
    preview.petZone->transform().SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
    // The zone holds the fixed half turn and this child takes the animated one. With a single
    // object, the animation would overwrite the turn that makes the pet face the camera.
    preview.petTurn = &GameObject::Create("Pet Turn", &preview.petZone->transform())->transform();
    preview.pet = ModelObject::Create("Preview Pet", PetModels::Build(0), "character", preview.petTurn,
                                      Vector3(0.0f, 0.1f, 0.0f));
    preview.pet->transform().SetLocalScale(Vector3(1.3f));
    preview.petRenderer = preview.pet->AddComponent<PetRenderer>();
    preview.petRenderer->m_renderer = preview.pet->GetComponent<MeshRenderer>();
    preview.petRenderer->m_filter = preview.pet->GetComponent<MeshFilter>();
    // A cache of its own, kept alive by the lookup function that captured it. Meshes made for the
    // avatar's pets are not shared with this one.
    preview.petRenderer->m_meshes = AvatarPets::MeshSource(AvatarPets::NewMeshCache());
    // This pet has no trail, so the name is ignored and each request gets the character material.
    preview.petRenderer->m_materials = [](const std::string&) { return Look::MaterialOf("character"); };
    // Egg and pet zone stand on the same spot of the stage, so the pet stays hidden while the egg
    // is on view.
    preview.petZone->SetActive(false);
    return preview;
}

// Adds one more view of the shared texture. Each picture shows the same image, whatever its size,
// so the popup changes what is seen by changing the stage. Raycasts are turned off so that the
// picture does not catch presses.
RawImage* PreviewPicture(const std::string& name, Transform& parent, const Vector2& position, float side,
                         const Preview& preview) {
    GameObject* node = UIKit::Node(name, parent, Vector2(0.5f, 1.0f), position, Vector2(side, side));
    auto* picture = node->AddComponent<RawImage>();
    picture->SetTexture(preview.texture);
    picture->SetRaycastTarget(false);
    return picture;
}

// One pet of the egg with its chance. The icon and the question mark have the same place and size,
// so a cell can show either the pet or the mark. The icon's colour and the "0%" are starting
// values.
PetChanceItem* BuildCell(Transform& parent, int k, float x) {
    GameObject* cell = UIKit::Node("Chance " + std::to_string(k), parent, Vector2(0.5f, 1.0f), Vector2(x, -600.0f),
                                   Vector2(104.0f, 140.0f));
    UIKit::Paint(*cell, Look::ColorOf("ui.panel"));
    auto* item = cell->AddComponent<PetChanceItem>();
    GameObject* icon =
        UIKit::Node("Pet", cell->transform(), Vector2(0.5f, 1.0f), Vector2(0.0f, -46.0f), Vector2(72.0f, 72.0f));
    item->m_petImage = UIKit::Paint(*icon, Look::ColorOf("pet." + std::to_string(k)));
    item->m_image = icon;
    Text* mark = UIKit::LabelNode("Question Mark", cell->transform(), Vector2(0.5f, 1.0f), Vector2(0.0f, -46.0f),
                                  Vector2(72.0f, 72.0f), "?", 54.0f, Look::ColorOf("ui.text"));
    item->m_questionMark = &mark->gameObject();
    item->m_petChance = UIKit::LabelNode("Chance", cell->transform(), Vector2(0.5f, 0.0f), Vector2(0.0f, 26.0f),
                                         Vector2(100.0f, 40.0f), "0%", 28.0f, Look::ColorOf("ui.text"));
    return item;
}

// The view for buying: the egg, its price, the row of chances and the three hatch buttons. Each
// control is stored in the popup's field for it as it is made, so a new control needs both a node
// here and a field there.
void BuildEggView(HatchEggPopup& popup, Transform& card, const Preview& preview) {
    GameObject* view = UIKit::FullScreen("Egg View", card);
    popup.m_hatchPopupContainer = view;
    PreviewPicture("Egg Preview", view->transform(), Vector2(0.0f, -300.0f), 360.0f, preview);
    GameObject* coin =
        UIKit::Node("Coin", view->transform(), Vector2(0.5f, 1.0f), Vector2(-60.0f, -510.0f), Vector2(56.0f, 56.0f));
    UIKit::Icon(*coin, "coin");
    popup.m_priceText =
        UIKit::LabelNode("Price", view->transform(), Vector2(0.5f, 1.0f), Vector2(70.0f, -510.0f),
                         Vector2(200.0f, 60.0f), "0", 44.0f, Look::ColorOf("ui.ink"), TextAnchor::MiddleLeft);
    for (int k = 0; k < EggsData::kPetsPerEgg; ++k) {
        // Cells are 104 wide and 118 apart, which leaves a gap of 14. Starting at -236, the row is
        // centred for five cells (-236, -118, 0, 118, 236); another count needs another start.
        popup.m_petChanceItem.emplace_back(BuildCell(view->transform(), k, -236.0f + 118.0f * static_cast<float>(k)));
    }
    popup.m_hatchButton = UIKit::PushButton("Hatch", view->transform(), Vector2(0.5f, 0.0f), Vector2(0.0f, 190.0f),
                                            Vector2(300.0f, 96.0f), "Hatch");
    ButtonEffectLogic* quick = UIKit::PushButton("Quick Hatch", view->transform(), Vector2(0.5f, 0.0f),
                                                 Vector2(-150.0f, 70.0f), Vector2(260.0f, 84.0f), "", "ui.muted");
    // One button with two looks: its own image for the off state and a full-size child for the on
    // state. The popup gets both images.
    popup.m_quickHatchButton = quick;
    popup.m_quickHatchUnPressed = quick->GetComponent<Image>();
    GameObject* pressed = UIKit::FullScreen("Pressed", quick->transform());
    popup.m_quickHatchPressed = UIKit::Paint(*pressed, Look::ColorOf("ui.accent"));
    // The first sibling is drawn first, so the pressed look lies under the label that is added
    // next and does not cover the text.
    pressed->transform().SetSiblingIndex(0);
    UIKit::LabelNode("Quick Label", quick->transform(), Vector2(0.5f), Vector2(0.0f), Vector2(250.0f, 80.0f), "Quick",
                     32.0f, Look::ColorOf("ui.text"));
    popup.m_autoHatchButton =
        UIKit::PushButton("Auto Hatch", view->transform(), Vector2(0.5f, 0.0f), Vector2(150.0f, 70.0f),
                          Vector2(260.0f, 84.0f), "Auto (Ad)", "ui.home", 32.0f);
}

// The view that follows a hatch, with one panel for the breaking egg and one for the pet. Both
// panels have their picture centred at the same point, so the pet appears where the egg was.
void BuildRevealView(HatchEggPopup& popup, Transform& card, const Preview& preview) {
    GameObject* view = UIKit::FullScreen("Reveal View", card);
    popup.m_petAnimContainer = view;
    GameObject* eggPanel = UIKit::FullScreen("Egg Panel", view->transform());
    PreviewPicture("Egg Break", eggPanel->transform(), Vector2(0.0f, -380.0f), 480.0f, preview);
    popup.m_eggPanel = eggPanel;

    GameObject* panel = UIKit::FullScreen("Pet Panel", view->transform());
    popup.m_petPanel = &UIKit::Rect(*panel);
    // Made before the picture so that it is drawn behind it. At 520 against 460, it shows 30 on
    // each side as a frame.
    GameObject* backdrop = UIKit::Node("Backdrop", panel->transform(), Vector2(0.5f, 1.0f), Vector2(0.0f, -380.0f),
                                       Vector2(520.0f, 520.0f));
    popup.m_petHatchBackground = UIKit::Paint(*backdrop, Look::ColorOf("ui.panel"));
    PreviewPicture("Pet Preview", panel->transform(), Vector2(0.0f, -380.0f), 460.0f, preview);
    popup.m_rarityText = UIKit::LabelNode("Rarity", panel->transform(), Vector2(0.5f, 0.0f), Vector2(0.0f, 300.0f),
                                          Vector2(560.0f, 56.0f), "", 40.0f, Look::ColorOf("ui.ink"));
    popup.m_rarityAnimator = popup.m_rarityText->gameObject().AddComponent<TextAnimator>();
    popup.m_nameText = UIKit::LabelNode("Name", panel->transform(), Vector2(0.5f, 0.0f), Vector2(0.0f, 240.0f),
                                        Vector2(560.0f, 60.0f), "", 48.0f, Look::ColorOf("ui.ink"));
    popup.m_nameAnimator = popup.m_nameText->gameObject().AddComponent<TextAnimator>();
    popup.m_doneHatch = UIKit::PushButton("Done", panel->transform(), Vector2(0.5f, 0.0f), Vector2(0.0f, 110.0f),
                                          Vector2(280.0f, 96.0f), "Done");
    // This button hangs from the view and not from the pet panel, so it does not depend on which
    // panel is shown. It takes the same place and size as Done.
    popup.m_stopAutoHatch = UIKit::PushButton("Stop Auto", view->transform(), Vector2(0.5f, 0.0f),
                                              Vector2(0.0f, 110.0f), Vector2(280.0f, 96.0f), "Stop", "truss.red");
}

// Makes the popup with its hatcher on the same root object, fills the card with both views, then
// links the popup to the objects on the preview stage. The hatcher goes back through the
// reference, since Build still has to give it the data, money and bag.
HatchEggPopup* BuildPopup(const Preview& preview, EggHatcher*& hatcher) {
    UIKit::PopupFrame frame;
    auto* popup =
        UIKit::BuildPopup<HatchEggPopup>(EggStands::kPopupName, UIKit::GameCanvas(), kCardSize, "Hatch Egg", &frame);
    hatcher = frame.root->AddComponent<EggHatcher>();
    popup->m_hatcher = hatcher;
    BuildEggView(*popup, *frame.card, preview);
    BuildRevealView(*popup, *frame.card, preview);
    popup->m_eggAnim = preview.egg->GetComponent<Animator>();
    popup->m_eggMeshFilter = preview.egg->GetComponent<MeshFilter>();
    popup->m_eggMeshRenderer = preview.egg->GetComponent<MeshRenderer>();
    popup->m_petPreviewZone = preview.petZone;
    popup->m_petAnim = preview.petTurn;
    popup->m_petObject = preview.pet;
    popup->m_petRenderer = preview.petRenderer;
    // The stage is built before the popup, so this link back can be made only now. `preview` is
    // const, but that covers its pointers and not the camera they point to.
    preview.camera->m_popup = frame.root;
    return popup;
}

// Guides the player to the first stand. The caller must have a stand to pass, and gets the guide
// line back through `guide`.
EggTutorialObject* BuildTutorial(const EggStandsSettings& settings, EggPurchasableZone& firstEgg, GuideLine*& guide) {
    GameObject* object = GameObject::Create(EggStands::kTutorialName);
    auto* tutorial = object->AddComponent<EggTutorialObject>();
    tutorial->m_coins = settings.coins;
    tutorial->m_firstEgg = &firstEgg;
    tutorial->m_target1 = settings.player;
    tutorial->m_target2 = &firstEgg.transform();
    // One injector at most: a fall wins over a slide if both are set, and with neither the
    // tutorial goes without one.
    if (settings.fall) {
        object->AddComponent<CAJ_EggTutInjector>()->m_slideState = settings.fall;
    } else if (settings.slide) {
        object->AddComponent<EggTutInjector>()->m_slideState = settings.slide;
    }
    GameObject* line = GameObject::Create("Guide Line", &object->transform());
    guide = line->AddComponent<GuideLine>();
    guide->m_line = &ModelObject::Create("Guide Bar", EggModels::GuideBar(), "guide", &line->transform())->transform();
    // The line starts switched off, with its bar already in place under it, so it does not show
    // before it is wanted.
    line->SetActive(false);
    tutorial->m_guideLine = guide;
    return tutorial;
}

}  // namespace

// The spots decide how many stands there are. The index of a spot is also its stand's number and
// the place of its egg's look in the manager's list.
EggStands EggStands::Build(const EggStandsSettings& settings) {
    EggStands made;
    VezezIvuDido_DataController* state = &SceneGameState::Get();
    made.bag = Bag(*state, settings.coins);
    const Preview preview = BuildPreview();
    made.popup = BuildPopup(preview, made.hatcher);
    made.hatcher->m_dataController = state;
    made.hatcher->m_moneyController = settings.coins;
    made.hatcher->m_inventory = made.bag;

    GameObject* root = GameObject::Create(kManagerName);
    for (size_t i = 0; i < settings.spots.size(); ++i) {
        made.stands.push_back(BuildStand(root->transform(), static_cast<int>(i), settings.spots[i]));
        // Must be set before BuildPriceTags, which reads it for the names of the tags.
        made.stands.back()->m_petData = static_cast<int>(i);
    }
    BuildPriceTags(made.stands);
    made.manager = root->AddComponent<EggsManager>();
    made.manager->m_hatchPopup = made.popup;
    // Filled in the order of the spots, so entry i belongs to the stand numbered i.
    for (int i = 0; i < static_cast<int>(settings.spots.size()); ++i) {
        made.manager->m_eggMMList.push_back(EggLook(i));
    }
    // With eggsAtStart off, or with no maps, nothing is posted and the price labels keep the empty
    // text they were made with.
    if (const auto eggs = settings.eggsAtStart ? CurrentMapEggs() : nullptr) {
        // The stands find themselves when the manager wakes; the prices follow then.
        const Ref<EggsManager> manager = made.manager;
        MainThreadDispatcher::Post([manager, eggs] {
            if (EggsManager* loaded = manager.get()) {
                loaded->SetEggsData(eggs);
            }
        });
    }
    // Without spots there is no first egg to point to, and front() on an empty list is undefined.
    // The tutorial and guide line then stay null, so callers have to check them.
    if (!made.stands.empty()) {
        made.tutorial = BuildTutorial(settings, *made.stands.front(), made.guideLine);
    }
    return made;
}

// Shows the reveal of one pet directly, without going through a hatch.
void EggStands::PreviewReveal(const EggStands& stands, int petId) {
    const Ref<EggsManager> manager = stands.manager;
    const Ref<HatchEggPopup> popup = stands.popup;
    // Posted, so it does not run in the middle of the scene's setup. The game state is looked up
    // inside the call, which gives the state that exists then and not at the time of posting.
    MainThreadDispatcher::Post([manager, popup, petId] {
        const VezezIvuDido_DataController* state = VezezIvuDido_DataController::Instance.get();
        // The checks run from left to right, so the pet list is read only once the state and its
        // data are known to exist. With 12 pets, an id of 12 is already past the end and nothing
        // is shown.
        if (!manager || !popup || !state || !state->m_petData ||
            petId >= static_cast<int>(state->m_petData->m_petItems.size())) {
            return;
        }
        // Opens the popup on the first stand's egg, and the reveal then goes on top. In the other
        // order, opening would come after the reveal had been set up.
        manager->OpenPopup(0);
        popup->ShowReveal({petId, &state->m_petData->m_petItems[static_cast<size_t>(petId)], true, false});
    });
}
