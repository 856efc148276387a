#pragma once
// Puts a stand-in's dialog on screen (the consent form, the review card) and reports the button
// pressed. Main thread only.

#include <functional>
#include <string>
#include <vector>

struct DialogRequest {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
};

class IDialogPresenter {
public:
    virtual ~IDialogPresenter() = default;
    // onAnswer runs once with the index of the pressed button.
    virtual void ShowDialog(const DialogRequest& request, std::function<void(int button)> onAnswer) = 0;
};
