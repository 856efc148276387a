/*
 * Shows queued dialogs one at a time as a card on a shade. ShowDialog builds the card at once only
 * if nothing else is queued; otherwise Answer builds it when the dialogs before it are done. Each
 * button's listener carries the serial of its dialog, which Answer compares with the front of the
 * queue. Card, labels and buttons are made anew for each dialog, while the canvas is reused.
 */
#include "platform/dialogs/UiDialogPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/ui/OverlayUi.h"

namespace {

const Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
const Color kCardColor{0.97f, 0.97f, 0.95f, 1.0f};
constexpr float kCardWidth = 640.0f;
constexpr float kButtonHeight = 96.0f;
constexpr float kButtonGap = 20.0f;
constexpr float kTitleHeight = 110.0f;
constexpr float kBodyHeight = 420.0f;

// Each button brings its own gap and one more gap closes the column: two buttons give 110 + 420 +
// 2 * 116 + 20 = 782.
float CardHeight(size_t buttonCount) {
    return kTitleHeight + kBodyHeight + static_cast<float>(buttonCount) * (kButtonHeight + kButtonGap) + kButtonGap;
}

}  // namespace

void UiDialogPresenter::ShowDialog(const DialogRequest& request, std::function<void(int button)> onAnswer) {
    m_open.push_back(Open{request, std::move(onAnswer), ++m_serial});
    // A larger size means another dialog is on screen; building now would put a second card over
    // it.
    if (m_open.size() == 1) {
        BuildFront();
    }
}

void UiDialogPresenter::BuildFront() {
    if (!m_canvas) {
        m_canvas = &OverlayUi::CreateCanvas("DialogCanvas", OverlayUi::kDialogSortingOrder);
    }
    const Open& front = m_open.front();
    // The shade keeps the game underneath from taking the presses meant for the dialog.
    GameObject& shade = OverlayUi::CreateBackdrop("Dialog", m_canvas->transform(), kShade);
    const float height = CardHeight(front.request.buttons.size());
    GameObject& card = OverlayUi::CreatePanel("DialogCard", shade.transform(), Vector2(0.5f), Vector2(0.0f),
                                              Vector2(kCardWidth, height), kCardColor);

    GameObject& titleArea = OverlayUi::CreatePanel("DialogTitle", card.transform(), Vector2(0.5f, 1.0f), Vector2(0.0f),
                                                   Vector2(kCardWidth, kTitleHeight), Color::clear);
    m_title = &OverlayUi::CreateLabel("DialogTitleLabel", titleArea.transform(), front.request.title, 40.0f);
    m_title->SetColor(Color::black);
    GameObject& bodyArea =
        OverlayUi::CreatePanel("DialogText", card.transform(), Vector2(0.5f, 1.0f), Vector2(0.0f, -kTitleHeight),
                               Vector2(kCardWidth, kBodyHeight), Color::clear);
    m_body = &OverlayUi::CreateLabel("DialogTextLabel", bodyArea.transform(), front.request.text, 28.0f);
    m_body->SetColor(Color::black);

    m_buttons.clear();
    const std::weak_ptr<UiDialogPresenter> weak = weak_from_this();
    const uint64_t serial = front.serial;
    const auto& labels = front.request.buttons;
    // With three labels fromBottom is 252, 136 and 20, so the request's order reads from top to
    // bottom.
    for (size_t i = 0; i < labels.size(); ++i) {
        // The first answer on top, the last at the bottom of the card.
        const float fromBottom = kButtonGap + static_cast<float>(labels.size() - 1 - i) * (kButtonHeight + kButtonGap);
        Button& button = OverlayUi::CreateButton("DialogButton" + std::to_string(i), card.transform(), labels[i],
                                                 Vector2(0.5f, 0.0f), Vector2(0.0f, fromBottom),
                                                 Vector2(kCardWidth - 80.0f, kButtonHeight));
        // The weak pointer keeps a button from prolonging the presenter's life; a press after the
        // presenter is gone does nothing.
        button.onClick.AddListener([weak, serial, index = static_cast<int>(i)] {
            if (const auto self = weak.lock()) {
                self->Answer(serial, index);
            }
        });
        m_buttons.emplace_back(&button);
    }
    // m_card holds the shade, not the card: it is the root of everything built here, and so the
    // object Answer has to destroy.
    m_card = &shade;
}

// Ignores a press whose serial is not that of the front dialog, such as a second press on a button
// whose dialog was already answered. Without the check it would answer the next dialog in the
// queue.
void UiDialogPresenter::Answer(uint64_t serial, int button) {
    if (m_open.empty() || m_open.front().serial != serial) {
        return;
    }
    Open answered = std::move(m_open.front());
    m_open.pop_front();
    if (m_card) {
        Destroy(m_card.get());
    }
    m_card = nullptr;
    m_title = nullptr;
    m_body = nullptr;
    m_buttons.clear();
    // The next dialog is built before the callback runs. A callback that calls ShowDialog then
    // finds the queue settled: its dialog is built at once if the queue is empty and waits
    // otherwise.
    if (!m_open.empty()) {
        BuildFront();
    }
    if (answered.onAnswer) {
        answered.onAnswer(button);
    }
}

std::vector<Button*> UiDialogPresenter::buttons() const {
    std::vector<Button*> out;
    for (const Ref<Button>& button : m_buttons) {
        if (button) {
            out.push_back(button.get());
        }
    }
    return out;
}
