#pragma once
// Base of full-screen panels: showing and hiding switch the panel's object on and off.

#include "engine/core/Component.h"

class BasePanel : public Component {
public:
    virtual void Show();
    virtual void Hide();
};
