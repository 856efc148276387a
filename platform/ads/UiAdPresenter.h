#pragma once
// Puts the stand-in network's ads on screen with engine UI: a full-screen overlay above every
// canvas with a countdown label and a close button, and placeholder panels for banners and
// medium rectangles at their positions. Main thread only; the canvas is made on first use.

#include "engine/core/Ref.h"
#include "platform/ads/AdShowing.h"

#include <map>
#include <memory>
#include <optional>

class Button;
class GameObject;
class Text;

class UiAdPresenter : public IAdPresenter, public std::enable_shared_from_this<UiAdPresenter> {
public:
    // Phone ad sizes are in dp; a 360 dp wide phone spans the 720-unit reference canvas.
    static constexpr float kCanvasUnitsPerDp = 2.0f;

    void PresentFullScreen(const FullScreenPresentation& presentation, std::function<void()> onClicked,
                           std::function<void(PresentationResult)> onClosed) override;
    void UpdatePanel(const AdPanel& panel) override;

    bool isPresenting() const { return m_current.has_value(); }
    double remainingSeconds() const;
    // The pieces of the overlay in front (null when none is up), and a panel's object by its id.
    Button* closeButton() const { return m_closeButton.get(); }
    Button* adBody() const { return m_adBody.get(); }
    Text* countdownLabel() const { return m_countdown.get(); }
    GameObject* panelObject(int id) const;

private:
    GameObject& Canvas();
    void BuildOverlay(const FullScreenPresentation& presentation, uint64_t serial);
    void Tick(uint64_t serial);
    void Close(uint64_t serial);
    void Click(uint64_t serial) const;
    void Finish(bool watchedToEnd);
    GameObject& BuildPanel(const AdPanel& panel);
    void RemovePanel(int id);

    Ref<GameObject> m_canvas;
    Ref<GameObject> m_panelLayer;
    Ref<GameObject> m_fullScreenLayer;
    std::optional<AdShowing> m_current;
    uint64_t m_serial = 0;
    Ref<GameObject> m_overlay;
    Ref<Button> m_closeButton;
    Ref<Button> m_adBody;
    Ref<Text> m_countdown;
    std::map<int, Ref<GameObject>> m_panels;
    std::map<int, std::function<void()>> m_panelClicks;
};
