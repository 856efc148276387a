/*
 * Queues dialogs in memory and answers the one in front when Press is called, either directly or
 * from a zero-delay timer if an automatic answer is set. The label overload only looks up the
 * index and hands on to the index overload. A press that fits no button of the front dialog
 * changes nothing.
 */
#include "platform/dialogs/HeadlessDialogPresenter.h"

#include "platform/common/MainThreadTimers.h"

#include <algorithm>

void HeadlessDialogPresenter::ShowDialog(const DialogRequest& request, std::function<void(int button)> onAnswer) {
    m_open.push_back(Open{request, std::move(onAnswer)});
    ++m_shownCount;
    if (!m_automaticAnswer) {
        return;
    }
    const std::weak_ptr<HeadlessDialogPresenter> weak = weak_from_this();
    MainThreadTimers::After(0.0, [weak, button = *m_automaticAnswer] {
        if (const auto self = weak.lock()) {
            self->Press(button);
        }
    });
}

bool HeadlessDialogPresenter::Press(int button) {
    if (m_open.empty() || button < 0 || button >= static_cast<int>(m_open.front().request.buttons.size())) {
        return false;
    }
    // Taken off the queue before the callback runs, so a callback that shows another dialog or
    // asks isShowing no longer meets this one.
    Open answered = std::move(m_open.front());
    m_open.pop_front();
    if (answered.onAnswer) {
        answered.onAnswer(button);
    }
    return true;
}

bool HeadlessDialogPresenter::Press(const std::string& label) {
    if (m_open.empty()) {
        return false;
    }
    const auto& buttons = m_open.front().request.buttons;
    const auto found = std::find(buttons.begin(), buttons.end(), label);
    return found != buttons.end() && Press(static_cast<int>(found - buttons.begin()));
}
