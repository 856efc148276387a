#pragma once
// Puts the stand-ins' dialogs on screen with engine UI: a card with a title, a text and one
// button per answer, above every canvas. Dialogs asked for while one is up wait their turn.
// Main thread only; the canvas is made on first use.

#include "engine/core/Ref.h"
#include "platform/dialogs/IDialogPresenter.h"

#include <deque>
#include <memory>

class Button;
class GameObject;
class Text;

class UiDialogPresenter : public IDialogPresenter, public std::enable_shared_from_this<UiDialogPresenter> {
public:
    void ShowDialog(const DialogRequest& request, std::function<void(int button)> onAnswer) override;

    bool isShowing() const { return !m_open.empty(); }
    // The dialog in front; check isShowing first.
    const DialogRequest& current() const { return m_open.front().request; }
    // The buttons of the dialog on screen, in the request's order; empty when none is up.
    std::vector<Button*> buttons() const;
    Text* titleLabel() const { return m_title.get(); }
    Text* bodyLabel() const { return m_body.get(); }

private:
    struct Open {
        DialogRequest request;
        std::function<void(int)> onAnswer;
        uint64_t serial = 0;
    };

    void BuildFront();
    void Answer(uint64_t serial, int button);

    std::deque<Open> m_open;
    uint64_t m_serial = 0;
    Ref<GameObject> m_canvas;
    Ref<GameObject> m_card;
    Ref<Text> m_title;
    Ref<Text> m_body;
    std::vector<Ref<Button>> m_buttons;
};
