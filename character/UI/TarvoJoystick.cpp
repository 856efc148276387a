#include "character/UI/TarvoJoystick.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

void TarvoJoystick::OnPointerDown(PointerEventData& eventData) {
    // The background stays where it was last placed; only a new touch moves it.
    if (RectTransform* back = background()) {
        back->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.position));
    }
    OnDrag(eventData);
}
