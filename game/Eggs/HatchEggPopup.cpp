/*
 * Switches between an egg view and a reveal view, driven by button presses and by the hatcher's
 * events. A press goes to the hatcher; its OnReveal leads to ShowReveal, which plays the egg clip
 * first or goes straight to PetRevealAnim. When the pet has finished turning, DoneHatchAction
 * either hands back to the hatcher (auto hatch) or offers the done button, whose press runs the
 * exit slide and ends in FinishExit. m_inReveal tells which view is on, and m_playingAnim is true
 * only during the exit slide.
 */
#include "game/Eggs/HatchEggPopup.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnimator.h"
#include "game/Data/PetItem.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Effects/ParticleManager.h"
#include "game/Eggs/EggAnimScript.h"
#include "game/Eggs/MeshInfo.h"
#include "game/Eggs/PetChanceItem.h"
#include "game/MoneyCalculation/MoneyUIView.h"
#include "game/Pet/PetRenderer.h"
#include "game/PurchasableZone/UnlockPopupSteps.h"
#include "utilities/Manager/AudioManager.h"
#include "utilities/UI/ButtonEffectLogic.h"

namespace {
// The pet turns from zero through the middle pose to 360 degrees about y, so it ends facing the
// way it started.
const Vector3 kTurnMiddle(21.17f, 180.0f, 0.0f);
const Vector3 kTurnEnd(0.0f, 360.0f, 0.0f);
constexpr float kBackdropPulse = 1.06f;
constexpr float kBackdropPulseSeconds = 0.8f;
constexpr float kPetGrowSeconds = 0.35f;
}  // namespace

void HatchEggPopup::Awake() {
    BasePopup::Awake();
    if (ButtonEffectLogic* button = m_hatchButton.get()) {
        button->onClick.AddListener(*this, [this] { Hatch(); });
    }
    if (Button* button = m_doneHatch.get()) {
        button->onClick.AddListener(*this, [this] { DoneHatch(); });
    }
    if (ButtonEffectLogic* button = m_quickHatchButton.get()) {
        button->onClick.AddListener(*this, [this] { ToggleQuickHatch(); });
    }
    if (ButtonEffectLogic* button = m_autoHatchButton.get()) {
        button->onClick.AddListener(*this, [this] { AutoHatch(); });
    }
    if (ButtonEffectLogic* button = m_stopAutoHatch.get()) {
        button->onClick.AddListener(*this, [this] { StopAutoHatch(); });
    }
    if (EggHatcher* hatcher = m_hatcher.get()) {
        hatcher->OnReveal.AddListener(*this, [this](const EggHatcher::Reveal& reveal) { ShowReveal(reveal); });
        hatcher->OnCellsChanged.AddListener(*this, [this] { RefreshCells(); });
        hatcher->OnAutoHatchChanged.AddListener(*this, [this](bool on) {
            ShowStopButton(on);
            // Auto hatch can go off after DoneHatchAction has already passed over the done button,
            // so an open reveal gets it here. During the exit slide it stays hidden, as the player
            // is already leaving.
            if (!on && m_inReveal && !m_playingAnim) {
                ShowDoneButton(true);
            }
        });
    }
    if (Animator* anim = m_eggAnim.get()) {
        if (EggAnimScript* script = anim->GetComponent<EggAnimScript>()) {
            script->OnEggBreakAnimFinish.AddListener(*this, [this] { OnEggBreakDone(); });
        }
    }
    if (Image* pressed = m_quickHatchPressed.get()) {
        pressed->SetEnabled(false);
    }
    ShowStopButton(false);
    SetContainerState(false);
}

void HatchEggPopup::OnDisable() {
    // The exit slide would be cut short with its busy flag set; finish the exit instead.
    if (m_playingAnim) {
        // Either stage of the slide may be running, so both handles are killed. LeaveReveal is
        // used rather than FinishExit because the popup is already being disabled.
        m_handle.Kill();
        m_exitHandle.Kill();
        LeaveReveal();
    }
}

bool HatchEggPopup::SetCurrentPetPool(int data, const MeshInfo* eggGraphic) {
    EggHatcher* hatcher = m_hatcher.get();
    if (!hatcher) {
        return false;
    }
    // Has to be worked out before the hatcher is given the new index, or the two could no longer
    // be told apart.
    const bool reload = data != hatcher->currentIndex();
    if (!hatcher->SetCurrentPetPool(data)) {
        return false;
    }
    // The first opening comes before the popup listens to the cells.
    RefreshCells();
    // The same egg keeps its model and price; only the cells needed refreshing, as pets may have
    // been unlocked since.
    if (!reload) {
        return true;
    }
    if (eggGraphic) {
        if (MeshFilter* filter = m_eggMeshFilter.get(); filter && eggGraphic->m_mesh) {
            filter->SetMesh(eggGraphic->m_mesh);
        }
        if (MeshRenderer* renderer = m_eggMeshRenderer.get()) {
            renderer->SetMaterial(eggGraphic->m_mat);
        }
    }
    MoneyUIView::UpdateMoney(static_cast<double>(hatcher->price()), m_priceText.get(), true);
    return true;
}

void HatchEggPopup::ReceivePet(int id) {
    const VezezIvuDido_DataController* data = VezezIvuDido_DataController::Instance.get();
    // The id is checked before anything is shown, so an unknown pet causes neither confetti nor an
    // empty popup.
    if (!m_hatcher || !data || !data->m_petData || !data->m_petData->At(id)) {
        Debug::LogError("HatchEggPopup: no pet " + std::to_string(id) + " to give");
        return;
    }
    if (ParticleManager* particles = ParticleManager::Instance.get()) {
        particles->PlayConfetti();
    }
    Show();
    if (EggHatcher* hatcher = m_hatcher.get()) {
        hatcher->ReceivePet(id);
    }
}

void HatchEggPopup::Hatch() {
    if (EggHatcher* hatcher = m_hatcher.get()) {
        hatcher->Hatch();
    }
}

void HatchEggPopup::AutoHatch() {
    if (EggHatcher* hatcher = m_hatcher.get()) {
        hatcher->AutoHatch();
    }
}

void HatchEggPopup::StopAutoHatch() {
    if (EggHatcher* hatcher = m_hatcher.get()) {
        hatcher->StopAutoHatch();
    }
    // Sets the same buttons as the OnAutoHatchChanged listener; doing it twice leaves the same
    // result.
    ShowStopButton(false);
    if (m_inReveal && !m_playingAnim) {
        ShowDoneButton(true);
    }
}

void HatchEggPopup::ToggleQuickHatch() {
    EggHatcher* hatcher = m_hatcher.get();
    if (!hatcher) {
        return;
    }
    hatcher->ToggleQuickHatch();
    if (Image* pressed = m_quickHatchPressed.get()) {
        pressed->SetEnabled(hatcher->quickHatch());
    }
    if (Image* unpressed = m_quickHatchUnPressed.get()) {
        unpressed->SetEnabled(!hatcher->quickHatch());
    }
}

void HatchEggPopup::DoneHatch() {
    // A second press during the slide would start it over, so it is ignored until LeaveReveal
    // clears the flag.
    if (m_playingAnim) {
        return;
    }
    m_playingAnim = true;
    ShowDoneButton(false);
    RectTransform* panel = m_petPanel.get();
    if (!panel) {
        FinishExit();
        return;
    }
    // The slide starts from y = 0 and keeps the panel's x. It rises to 50 in 0.2 seconds, then
    // drops to -1000 in 0.3, so the exit takes about half a second.
    panel->SetAnchoredPosition(Vector2(panel->anchoredPosition().x, 0.0f));
    m_handle = Tweens::AnchorPosY(*panel, kSlideUpY, kSlideUpSeconds).SetLink(panel->gameObject());
    m_handle.OnComplete(WhileAlive(*this, [this] {
        // The panel is looked up again because it may have gone while the first stage ran.
        if (RectTransform* slid = m_petPanel.get()) {
            m_exitHandle = Tweens::AnchorPosY(*slid, kSlideAwayY, kSlideAwaySeconds).SetLink(slid->gameObject());
            m_exitHandle.OnComplete(WhileAlive(*this, [this] { FinishExit(); }));
        }
    }));
}

void HatchEggPopup::ShowReveal(const EggHatcher::Reveal& reveal) {
    // Kept in a member because the egg clip path returns here and PetRevealAnim reads the pet only
    // when the clip ends.
    m_hatched = reveal;
    // Comes before either path, since it resets the panel's position and hides the done button
    // left from an earlier reveal.
    SetContainerState(true);
    if (reveal.m_playEggClip && m_eggAnim) {
        PlayEggAnim();
        return;
    }
    ShowEgg(false);
    PetRevealAnim(reveal.m_fromHatch);
}

void HatchEggPopup::RefreshCells() {
    const EggHatcher* hatcher = m_hatcher.get();
    const VezezIvuDido_DataController* data = VezezIvuDido_DataController::Instance.get();
    // Stops at five even if the prefab lists more cells, as an egg has only positions 0 to 4. A
    // pet that cannot be found gives its cell an empty icon.
    for (size_t k = 0; k < m_petChanceItem.size() && k < EggsData::kPetsPerEgg; ++k) {
        PetChanceItem* cell = m_petChanceItem[k].get();
        if (!cell || !hatcher) {
            continue;
        }
        const int id = hatcher->CellPetId(static_cast<int>(k));
        const PetItem* pet = data && data->m_petData ? data->m_petData->At(id) : nullptr;
        const std::string icon = pet ? pet->m_displayIcon : std::string();
        cell->SetPetUnlocked(hatcher->CellUnlocked(static_cast<int>(k)));
        cell->SetPetChanceItem(icon, hatcher->CellChance(static_cast<int>(k)));
    }
}

// Hides the pet and its panel until the clip ends; OnEggBreakDone and PetRevealAnim bring them
// back. The caller must have checked m_eggAnim, which is used here without a test. The egg is made
// active before its state is played.
void HatchEggPopup::PlayEggAnim() {
    Activate(m_petObject, false);
    Activate(m_eggPanel, true);
    ShowEgg(true);
    if (RectTransform* panel = m_petPanel.get()) {
        panel->gameObject().SetActive(false);
    }
    m_eggAnim->Play(kEggState);
}

void HatchEggPopup::OnEggBreakDone() {
    ShowEgg(false);
    Activate(m_petObject, true);
    // A reveal that went through the egg clip counts as a hatch, so closing it returns to the egg
    // view and leaves the popup open.
    PetRevealAnim(true);
}

void HatchEggPopup::PetRevealAnim(bool fromHatch) {
    const PetItem* pet = m_hatched.m_pet;
    if (!pet) {
        return;
    }
    if (AudioManager* audio = AudioManager::Instance.get()) {
        // A rarity index at or above kTopRarity gets the divine sound, the others the usual one.
        pet->m_rarityIndex < kTopRarity ? audio->PlayPetUnlocked() : audio->PlayDivine();
    }
    Activate(m_eggPanel, false);
    Activate(m_petObject, true);
    if (RectTransform* panel = m_petPanel.get()) {
        panel->gameObject().SetActive(true);
    }
    // Read much later, by FinishExit, to decide whether the popup closes with the reveal.
    m_fromHatch = fromHatch;
    if (Image* backdrop = m_petHatchBackground.get()) {
        backdrop->gameObject().SetActive(true);
        if (const RarityColor* rarity = RarityOf(*pet)) {
            const Color color = rarity->m_color;
            backdrop->SetColor(Color(color.r, color.g, color.b, kBackdropAlpha));
        }
        // LeaveReveal only pauses the pulse, so the old tween is killed and the scale put back to
        // 1 before a new one starts. Otherwise the pulse would begin from whatever size the last
        // one stopped at. It swings between 1 and 1.06, 0.8 seconds each way.
        m_bgAnim.Kill();
        backdrop->transform().SetLocalScale(Vector3(1.0f));
        m_bgAnim = Tweens::Scale(backdrop->transform(), kBackdropPulse, kBackdropPulseSeconds)
                       .SetLoops(-1, LoopType::Yoyo)
                       .SetEase(Ease::InOutSine)
                       .SetLink(backdrop->gameObject());
    }
    if (PetRenderer* renderer = m_petRenderer.get()) {
        renderer->AssignPet(*pet);
    }
    ShowTexts(*pet);
    if (Transform* turn = m_petAnim.get()) {
        // Auto hatch can start a new reveal on the same transform, so earlier growth and turn
        // tweens are killed before they can compete with the new ones.
        m_scaleAnim.Kill();
        turn->SetLocalScale(Vector3(0.0f));
        m_scaleAnim = Tweens::Scale(*turn, 1.0f, kPetGrowSeconds).SetEase(Ease::OutBack).SetLink(turn->gameObject());
        m_turnHandle.Kill();
        m_turnHandle = Tweens::LocalRotate(*turn, Vector3(0.0f), kTurnMiddle, kTurnSeconds)
                           .SetEase(Ease::InSine)
                           .SetLink(turn->gameObject());
        // The second half of the turn starts when the first ends, 0.2 seconds each.
        // DoneHatchAction therefore runs after about 0.4 seconds, when the 0.35 second growth is
        // over.
        m_turnHandle.OnComplete(WhileAlive(*this, [this] {
            if (Transform* turning = m_petAnim.get()) {
                m_turnHandle = Tweens::LocalRotate(*turning, kTurnMiddle, kTurnEnd, kTurnSeconds)
                                   .SetEase(Ease::Linear)
                                   .SetLink(turning->gameObject());
                m_turnHandle.OnComplete(WhileAlive(*this, [this] { DoneHatchAction(); }));
            }
        }));
    } else {
        // Without a transform to turn there is no tween to wait for; the reveal still has to end,
        // or neither the done button nor the next auto hatch would come.
        DoneHatchAction();
    }
}

void HatchEggPopup::ShowTexts(const PetItem& pet) {
    const RarityColor* rarity = RarityOf(pet);
    const std::string rarityName = rarity ? rarity->m_rarity : std::string();
    // Both lines go rainbow together or not at all.
    const bool rainbow = pet.m_rarityIndex >= kTopRarity && m_nameAnimator && m_rarityAnimator;
    UnlockPopupSteps::ShowName(pet.m_itemName, rainbow, m_nameText.get(), m_nameAnimator.get());
    UnlockPopupSteps::ShowName(rarityName, rainbow, m_rarityText.get(), m_rarityAnimator.get());
    // The plain rarity colour is left off in rainbow mode, where the animators take over the look
    // of the text.
    if (Text* label = m_rarityText.get(); label && rarity && !rainbow) {
        label->SetColor(rarity->m_color);
    }
}

// Gives null when the controller or its rarity table is missing. The callers allow for that: the
// backdrop keeps its colour and the rarity line is shown with an empty name.
const RarityColor* HatchEggPopup::RarityOf(const PetItem& pet) {
    const VezezIvuDido_DataController* data = VezezIvuDido_DataController::Instance.get();
    return data && data->m_rarityData ? data->m_rarityData->At(pet.m_rarityIndex) : nullptr;
}

void HatchEggPopup::DoneHatchAction() {
    EggHatcher* hatcher = m_hatcher.get();
    // With auto hatch on, the hatcher decides what follows and the done button stays hidden;
    // otherwise the reveal waits for the player's press.
    if (hatcher && hatcher->autoHatch()) {
        hatcher->RevealDone();
        return;
    }
    ShowDoneButton(true);
}

void HatchEggPopup::FinishExit() {
    // Runs before the popup is switched off, so m_playingAnim is already false when OnDisable is
    // called and the exit is not finished twice.
    LeaveReveal();
    if (!m_fromHatch) {
        gameObject().SetActive(false);
    }
}

void HatchEggPopup::LeaveReveal() {
    SetContainerState(false);
    // Lets DoneHatch accept a press again; left set, it would block the done button in the next
    // reveal.
    m_playingAnim = false;
    if (Image* backdrop = m_petHatchBackground.get()) {
        backdrop->gameObject().SetActive(false);
    }
    m_bgAnim.Pause();
}

void HatchEggPopup::SetContainerState(bool hatching) {
    m_inReveal = hatching;
    Activate(m_hatchPopupContainer, !hatching);
    Activate(m_petAnimContainer, hatching);
    // The button is hidden on entering and on leaving a reveal; it appears later, when the reveal
    // has run its course or auto hatch stops.
    ShowDoneButton(false);
    if (RectTransform* panel = m_petPanel.get()) {
        // Undoes the exit slide, which leaves the panel at y = -1000, out of place for the next
        // reveal.
        panel->SetAnchoredPosition(Vector2(0.0f));
    }
    // The preview zone is switched only when its state differs, so repeated calls do not toggle it
    // needlessly.
    if (GameObject* preview = m_petPreviewZone.get(); preview && preview->activeSelf() != hatching) {
        preview->SetActive(hatching);
    }
    if (!hatching) {
        m_scaleAnim.Pause();
        // The egg view shows the egg again, whole.
        ShowEgg(true);
    }
}

void HatchEggPopup::ShowEgg(bool shown) {
    if (Animator* anim = m_eggAnim.get()) {
        anim->gameObject().SetActive(shown);
    }
}

void HatchEggPopup::Activate(const Ref<GameObject>& object, bool active) {
    if (GameObject* target = object.get()) {
        target->SetActive(active);
    }
}

void HatchEggPopup::ShowDoneButton(bool shown) {
    if (Button* done = m_doneHatch.get()) {
        done->gameObject().SetActive(shown);
    }
}

void HatchEggPopup::ShowStopButton(bool shown) {
    if (ButtonEffectLogic* stop = m_stopAutoHatch.get()) {
        stop->gameObject().SetActive(shown);
    }
}
