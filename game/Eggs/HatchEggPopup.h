#pragma once
// The hatch popup: the egg view (egg model, price, five chance cells, hatch, quick and auto hatch) and the reveal
// view (egg-break clip, the turning pet with its name and rarity, the done button and the exit slide). The hatch
// logic is the EggHatcher on the same object; the popup shows what it reports.
//
// Hiding the popup during the exit slide finishes the exit at once, so the next opening starts in the egg view
// with a working done button.

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/Data/SO_Rarity.h"
#include "game/Eggs/EggHatcher.h"
#include "utilities/UI/BasePopup.h"

#include <vector>

class Animator;
class Button;
class ButtonEffectLogic;
class EggAnimScript;
class GameObject;
class Image;
class MeshFilter;
class MeshRenderer;
class PetChanceItem;
class PetRenderer;
class RectTransform;
class Text;
class TextAnimator;
class Transform;
struct MeshInfo;

class HatchEggPopup : public BasePopup {
public:
    static constexpr const char* kEggState = "Egg";
    static constexpr int kTopRarity = SO_Rarity::kTopRarity;
    static constexpr float kBackdropAlpha = 0.8f;
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr float kSlideUpSeconds = 0.2f;
    static constexpr float kSlideAwaySeconds = 0.3f;
    static constexpr float kSlideUpY = 50.0f;
    static constexpr float kSlideAwayY = -1000.0f;

    // From the prefab.
    Ref<EggHatcher> m_hatcher;
    std::vector<Ref<PetChanceItem>> m_petChanceItem;
    Ref<Text> m_nameText;
    Ref<Text> m_rarityText;
    Ref<TextAnimator> m_nameAnimator;
    Ref<TextAnimator> m_rarityAnimator;
    Ref<ButtonEffectLogic> m_hatchButton;
    Ref<ButtonEffectLogic> m_quickHatchButton;
    Ref<ButtonEffectLogic> m_autoHatchButton;
    Ref<ButtonEffectLogic> m_stopAutoHatch;
    Ref<Button> m_doneHatch;
    Ref<Image> m_quickHatchPressed;
    Ref<Image> m_quickHatchUnPressed;
    Ref<Text> m_priceText;
    Ref<GameObject> m_hatchPopupContainer;
    Ref<GameObject> m_petAnimContainer;
    Ref<GameObject> m_petPreviewZone;
    Ref<GameObject> m_eggPanel;
    Ref<Animator> m_eggAnim;
    Ref<MeshRenderer> m_eggMeshRenderer;
    Ref<MeshFilter> m_eggMeshFilter;
    Ref<RectTransform> m_petPanel;
    Ref<Transform> m_petAnim;
    Ref<GameObject> m_petObject;
    Ref<PetRenderer> m_petRenderer;
    Ref<Image> m_petHatchBackground;

    void Awake() override;
    void OnDisable() override;

    // Sets the popup up for egg `data` of the current map with its look; false for an egg the map lacks.
    bool SetCurrentPetPool(int data, const MeshInfo* eggGraphic);
    // Shows pet `id` given without hatching; closing its reveal closes the popup. The caller checks the bag.
    void ReceivePet(int id);
    // Runs the reveal of a pet the hatcher delivered (or of one only shown, as a preview).
    void ShowReveal(const EggHatcher::Reveal& reveal);

    void Hatch();
    void AutoHatch();
    void StopAutoHatch();
    void ToggleQuickHatch();
    void DoneHatch();

    bool inReveal() const { return m_inReveal; }
    bool playingAnim() const { return m_playingAnim; }
    bool fromHatch() const { return m_fromHatch; }
    int hatchedId() const { return m_hatched.m_id; }

private:
    void RefreshCells();
    void PlayEggAnim();
    void OnEggBreakDone();
    void PetRevealAnim(bool fromHatch);
    void ShowTexts(const PetItem& pet);
    void DoneHatchAction();
    void FinishExit();
    // Back to the egg view with the reveal's backdrop off; the popup stays as it is.
    void LeaveReveal();
    static const RarityColor* RarityOf(const PetItem& pet);
    void SetContainerState(bool hatching);
    static void Activate(const Ref<GameObject>& object, bool active);
    void ShowDoneButton(bool shown);
    void ShowStopButton(bool shown);
    // The egg model, which the egg-break clip plays on.
    void ShowEgg(bool shown);

    EggHatcher::Reveal m_hatched;
    bool m_fromHatch = true;
    bool m_playingAnim = false;
    bool m_inReveal = false;
    Tween m_handle;
    Tween m_exitHandle;
    Tween m_turnHandle;
    Tween m_bgAnim;
    Tween m_scaleAnim;
};
