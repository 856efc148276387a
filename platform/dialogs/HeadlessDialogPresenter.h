#pragma once
// Dialogs without a screen: they wait, in order, for Press; with an automatic answer set (the
// headless game) each is answered with that button in the frame after it appears.

#include "platform/dialogs/IDialogPresenter.h"

#include <deque>
#include <memory>
#include <optional>

class HeadlessDialogPresenter : public IDialogPresenter, public std::enable_shared_from_this<HeadlessDialogPresenter> {
public:
    void SetAutomaticAnswer(std::optional<int> button) { m_automaticAnswer = button; }

    void ShowDialog(const DialogRequest& request, std::function<void(int button)> onAnswer) override;

    bool isShowing() const { return !m_open.empty(); }
    // The dialog in front; check isShowing first.
    const DialogRequest& current() const { return m_open.front().request; }
    // Presses a button of the dialog in front, found by index or by its label; false if none.
    bool Press(int button);
    bool Press(const std::string& label);
    int shownCount() const { return m_shownCount; }

private:
    struct Open {
        DialogRequest request;
        std::function<void(int)> onAnswer;
    };

    std::optional<int> m_automaticAnswer;
    std::deque<Open> m_open;
    int m_shownCount = 0;
};
