/*
 * Draws ads on one overlay canvas, built when first needed, with the panels on a layer below the
 * full-screen ad. PresentFullScreen stores the showing and builds an overlay whose buttons and
 * frame callback pass back that showing's serial, so that Tick, Close and Click can ignore calls
 * from an overlay no longer current. Finish removes the overlay and then reports the result.
 * Panels are independent of this and are kept by id, their objects in one map and their click
 * handlers in another.
 */
#include "platform/ads/UiAdPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "platform/common/PlatformLog.h"
#include "platform/ui/FrameCallback.h"
#include "platform/ui/OverlayUi.h"

#include <cmath>
#include <fmt/format.h>

namespace {

const Color kShade{0.0f, 0.0f, 0.0f, 0.92f};
const Color kAdColor{0.22f, 0.24f, 0.30f, 1.0f};
const Color kPanelColor{0.85f, 0.85f, 0.80f, 1.0f};

std::string CountdownText(AdFormat format, double remaining) {
    // Rounded up, so the finished text waits until no time is left: 4.2 shows 5 and 0.3 still
    // shows 1.
    const int seconds = static_cast<int>(std::ceil(remaining));
    if (format == AdFormat::Rewarded) {
        return seconds > 0 ? fmt::format("Reward in {}", seconds) : std::string("Reward earned");
    }
    return seconds > 0 ? fmt::format("Ad ends in {}", seconds) : std::string("Ad finished");
}

Vector2 AnchorOf(BannerPosition position) {
    switch (position) {
    case BannerPosition::Bottom: return Vector2(0.5f, 0.0f);
    case BannerPosition::TopLeft: return Vector2(0.0f, 1.0f);
    case BannerPosition::Top: return Vector2(0.5f, 1.0f);
    case BannerPosition::Center: return Vector2(0.5f, 0.5f);
    }
    // A position without a case is placed like Bottom.
    return Vector2(0.5f, 0.0f);
}

std::string PanelText(const AdPanel& panel) {
    if (!panel.loaded) {
        return fmt::format("{} loading", ToString(panel.format));
    }
    return fmt::format("{} {}x{}", ToString(panel.format), panel.size.width, panel.size.height);
}

}  // namespace

GameObject& UiAdPresenter::Canvas() {
    if (!m_canvas) {
        GameObject& canvas = OverlayUi::CreateCanvas("AdOverlayCanvas", OverlayUi::kAdSortingOrder);
        // Banners first, so that a full-screen ad covers them.
        m_panelLayer = UI::CreateObject("AdPanels", &canvas.transform());
        OverlayUi::Rect(*m_panelLayer).Stretch();
        m_fullScreenLayer = UI::CreateObject("AdFullScreen", &canvas.transform());
        OverlayUi::Rect(*m_fullScreenLayer).Stretch();
        // Set last, so that a filled m_canvas means both layers have been made.
        m_canvas = &canvas;
    }
    return *m_canvas;
}

void UiAdPresenter::PresentFullScreen(const FullScreenPresentation& presentation, std::function<void()> onClicked,
                                      std::function<void(PresentationResult)> onClosed) {
    if (m_current) {
        // One full-screen ad at a time: the one underneath counts as closed early.
        Finish(false);
    }
    // A new number for each showing: a button left over from ad 1 passes 1 while the current
    // serial is 2, and is ignored.
    const uint64_t serial = ++m_serial;
    m_current =
        AdShowing{presentation, Time::unscaledTimeAsDouble(), serial, std::move(onClicked), std::move(onClosed)};
    BuildOverlay(presentation, serial);
}

void UiAdPresenter::BuildOverlay(const FullScreenPresentation& presentation, uint64_t serial) {
    // Called for its side effect, since m_fullScreenLayer is used below and may not exist yet.
    Canvas();
    const std::weak_ptr<UiAdPresenter> weak = weak_from_this();
    GameObject& overlay = OverlayUi::CreateBackdrop("AdOverlay", m_fullScreenLayer->transform(), kShade);
    Transform& root = overlay.transform();

    GameObject& body = OverlayUi::CreateBackdrop("AdBody", root, kAdColor);
    // The inset of 160 leaves a strip free for the countdown and the close button, whose offset of
    // 40 and height of 90 take up 130.
    OverlayUi::Rect(body).Stretch(Vector2(40.0f, 160.0f), Vector2(40.0f, 160.0f));
    OverlayUi::CreateLabel("AdBodyLabel", body.transform(),
                           fmt::format("Advertisement\n{}\n{}", ToString(presentation.format), presentation.adUnitId),
                           40.0f);
    Button* bodyButton = body.AddComponent<Button>();
    // The listener belongs to the button, which may outlive the presenter, so it holds the
    // presenter weakly.
    bodyButton->onClick.AddListener([weak, serial] {
        if (const auto self = weak.lock()) {
            self->Click(serial);
        }
    });

    GameObject& countdownArea = OverlayUi::CreatePanel("AdCountdown", root, Vector2(0.0f, 1.0f), Vector2(40.0f, -40.0f),
                                                       Vector2(420.0f, 90.0f), Color::clear);
    Text& countdown = OverlayUi::CreateLabel("AdCountdownLabel", countdownArea.transform(),
                                             CountdownText(presentation.format, presentation.countdownSeconds), 36.0f);

    Button& close = OverlayUi::CreateButton("AdClose", root, "Close", Vector2(1.0f, 1.0f), Vector2(-40.0f, -40.0f),
                                            Vector2(160.0f, 90.0f));
    close.onClick.AddListener([weak, serial] {
        if (const auto self = weak.lock()) {
            self->Close(serial);
        }
    });

    overlay.AddComponent<FrameCallback>()->SetCallback([weak, serial] {
        if (const auto self = weak.lock()) {
            self->Tick(serial);
        }
    });
    m_overlay = &overlay;
    m_adBody = bodyButton;
    m_closeButton = &close;
    m_countdown = &countdown;
}

double UiAdPresenter::remainingSeconds() const {
    return m_current ? m_current->RemainingAt(Time::unscaledTimeAsDouble()) : 0.0;
}

// Updates the text and nothing else: at zero the ad stays up until it is closed or replaced. A
// rewarded ad thus reads as earned before the result has been reported.
void UiAdPresenter::Tick(uint64_t serial) {
    if (m_current && m_current->serial == serial && m_countdown) {
        m_countdown->SetText(CountdownText(m_current->presentation.format, remainingSeconds()));
    }
}

void UiAdPresenter::Close(uint64_t serial) {
    if (m_current && m_current->serial == serial) {
        // Closing a 10 second ad after 7 seconds leaves 3, which is not a full watch; after 12
        // seconds nothing is left and it counts as watched.
        Finish(remainingSeconds() <= 0.0);
    }
}

// A click leaves the showing in place, so the countdown goes on and further clicks are reported
// too.
void UiAdPresenter::Click(uint64_t serial) const {
    if (m_current && m_current->serial == serial && m_current->onClicked) {
        PlatformLog::Info(fmt::format("[Ads] {} clicked", ToString(m_current->presentation.format)));
        m_current->onClicked();
    }
}

// Needs a current showing, which the callers check first.
void UiAdPresenter::Finish(bool watchedToEnd) {
    if (m_overlay) {
        Destroy(m_overlay.get());
    }
    // These point into the destroyed overlay, so they are cleared before a callback can present
    // another ad and fill them again.
    m_overlay = nullptr;
    m_adBody = nullptr;
    m_closeButton = nullptr;
    m_countdown = nullptr;
    // Moved out and cleared before it is finished, so a callback that presents a new ad finds
    // nothing current and does not end this one twice.
    AdShowing finished = std::move(*m_current);
    m_current.reset();
    AdShowing::Finish(std::move(finished), watchedToEnd);
}

void UiAdPresenter::UpdatePanel(const AdPanel& panel) {
    if (panel.removed) {
        RemovePanel(panel.id);
        return;
    }
    // Stored on every update. The button looks its handler up by id when clicked, so the newest
    // one applies without adding a second listener.
    m_panelClicks[panel.id] = panel.onClicked;
    const auto found = m_panels.find(panel.id);
    // An entry may remain although its object is gone, and the panel is then built again.
    GameObject& object = found != m_panels.end() && found->second ? *found->second : BuildPanel(panel);
    if (Text* label = object.GetComponentInChildren<Text>(true)) {
        label->SetText(PanelText(panel));
    }
    // Hiding deactivates the object but keeps it in the map, so showing it again needs no rebuild.
    object.SetActive(panel.visible);
}

GameObject& UiAdPresenter::BuildPanel(const AdPanel& panel) {
    Canvas();
    // The view's size is in dp and is scaled to canvas units. Size and position are applied here
    // and not on later updates, which change the text, visibility and click handler.
    const Vector2 size =
        Vector2(static_cast<float>(panel.size.width), static_cast<float>(panel.size.height)) * kCanvasUnitsPerDp;
    GameObject& object = OverlayUi::CreatePanel(fmt::format("AdPanel{}", panel.id), m_panelLayer->transform(),
                                                AnchorOf(panel.position), Vector2(0.0f), size, kPanelColor);
    OverlayUi::CreateLabel("AdPanelLabel", object.transform(), PanelText(panel), 28.0f).SetColor(Color::black);
    const std::weak_ptr<UiAdPresenter> weak = weak_from_this();
    object.AddComponent<Button>()->onClick.AddListener([weak, id = panel.id] {
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        if (const auto found = self->m_panelClicks.find(id); found != self->m_panelClicks.end() && found->second) {
            found->second();
        }
    });
    // Replaces an entry whose object was lost, so an id maps to one object.
    m_panels[panel.id] = &object;
    return object;
}

void UiAdPresenter::RemovePanel(int id) {
    const auto found = m_panels.find(id);
    if (found == m_panels.end()) {
        return;
    }
    // The object may be gone already; the map entries are removed either way.
    if (found->second) {
        Destroy(found->second.get());
    }
    m_panels.erase(found);
    // With the handler gone, a late click on the button finds nothing to call.
    m_panelClicks.erase(id);
}

// Null means either that the id has no panel or that its object no longer exists.
GameObject* UiAdPresenter::panelObject(int id) const {
    const auto found = m_panels.find(id);
    return found != m_panels.end() ? found->second.get() : nullptr;
}
