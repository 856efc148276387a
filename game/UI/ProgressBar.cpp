/*
 * Turns world heights into icon positions and a metre label, once per frame in LateUpdate. Awake
 * collects the bots, makes their icons and subscribes to the skin setter. After that the setter's
 * events only change pictures, while LateUpdate only moves icons and writes the label. Bots, icons
 * and race images are matched by index alone, so their order must stay as Awake built it.
 */
#include "game/UI/ProgressBar.h"

#include "engine/physics/ICharacterMotor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/AI/SimpleAIScript.h"
#include "game/SkinsAndWings/PlayerDataSetter.h"

#include <cmath>

void ProgressBar::Awake() {
    m_bots.clear();
    for (SimpleAIScript* bot : FindObjectsOfType<SimpleAIScript>(true)) {
        m_bots.emplace_back(bot);
    }
    const Vector2 start = m_playerIcon ? m_playerIcon->rectTransform().anchoredPosition() : Vector2(kIconX, 0.0f);
    for (size_t i = 0; i < m_bots.size() && m_iconTemplate && m_iconParent; ++i) {
        GameObject* icon = Instantiate(m_iconTemplate, m_iconParent.get());
        if (icon == nullptr) {
            continue;
        }
        if (auto* rect = dynamic_cast<RectTransform*>(&icon->transform())) {
            rect->SetAnchoredPosition(start);
        }
        // An icon without an Image still takes an entry, a null one, which keeps both lists in
        // step; the users of the lists check for null.
        m_icons.emplace_back(icon->GetComponent<Image>());
        m_raceImages.emplace_back(FirstChildImage(icon->transform()));
    }
    // Measured once, so a later change in the parent's size does not reach BarY. Without a parent
    // it is 0 and BarY returns 0 for any height.
    m_imageHeight = m_iconParent ? m_iconParent->rect().height() : 0.0f;
    if (m_playerIcon) {
        // Later siblings are drawn on top, so the player's icon covers the bot icons that share
        // its parent.
        m_playerIcon->transform().SetAsLastSibling();
        m_playerRaceImage = FirstChildImage(m_playerIcon->transform());
    }
    m_player = FindObjectOfType<ICharacterMotor>();
    // Before any Start, so the setter's first skin reaches the player icon.
    PlayerDataSetter* setter = PlayerDataSetter::Instance.get();
    if (setter == nullptr) {
        setter = FindObjectOfType<PlayerDataSetter>(true);
    }
    if (setter != nullptr) {
        ListenTo(*setter);
    }
}

void ProgressBar::ListenTo(PlayerDataSetter& setter) {
    setter.m_onPlayerRaceIcon.AddListener(*this, [this](const std::string& sprite) { ShowPlayerRaceIcon(sprite); });
    setter.m_onBotRaceIcon.AddListener(
        *this, [this](int index, const std::string& sprite) { ShowBotRaceIcon(index, sprite); });
}

void ProgressBar::ShowPlayerRaceIcon(const std::string& sprite) { ShowRaceIcon(m_playerRaceImage.get(), sprite); }

void ProgressBar::ShowBotRaceIcon(int index, const std::string& sprite) {
    // The sign is tested before the cast, as a negative index would turn into a huge size_t.
    if (index >= 0 && static_cast<size_t>(index) < m_raceImages.size()) {
        ShowRaceIcon(m_raceImages[static_cast<size_t>(index)].get(), sprite);
    }
}

void ProgressBar::ShowRaceIcon(Image* image, const std::string& sprite) {
    // A skin without a race icon keeps the plain face.
    if (image == nullptr || sprite.empty()) {
        return;
    }
    image->SetSprite(Sprite{sprite, kRaceIconPixels, kRaceIconPixels});
    // The picture carries its own colours.
    image->SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
}

Image* ProgressBar::FirstChildImage(const Transform& icon) {
    return icon.childCount() > 0 ? icon.GetChild(0)->gameObject().GetComponent<Image>() : nullptr;
}

// Linear and not clamped: with a truss height of 2170 and an image height of 800, a height of 1085
// gives 400, and one above 2170 goes past the top.
float ProgressBar::BarY(float height) const { return height / m_trussHeight * m_imageHeight; }

int ProgressBar::FigureFor(float height) const {
    // At the default values a height of 1085 gives 6000, and a height of 1 gives 5.53, floored to
    // 5.
    const double figure = std::floor(static_cast<double>(height) / m_trussHeight * m_fakeHeight);
    // Negative heights read 0, and the cap keeps the conversion within the range of int.
    return figure > 0.0 ? static_cast<int>(std::min(figure, 2.0e9)) : 0;
}

void ProgressBar::LateUpdate() {
    // BarY and FigureFor both divide by this value.
    if (m_trussHeight <= 0.0f) {
        return;
    }
    for (size_t i = 0; i < m_icons.size() && i < m_bots.size(); ++i) {
        if (m_icons[i] && m_bots[i]) {
            m_icons[i]->rectTransform().SetAnchoredPosition({kIconX, BarY(m_bots[i]->transform().position().y)});
        }
    }
    if (!m_player) {
        return;
    }
    const float height = m_player->transform().position().y;
    if (m_playerIcon) {
        m_playerIcon->rectTransform().SetAnchoredPosition({kIconX, BarY(height)});
    }
    const int figure = FigureFor(height);
    // The text is rebuilt only when the whole figure changes. The cache starts at 0, so the label
    // keeps its scene text until the figure first leaves 0.
    if (figure != m_cachedHeight && m_playerHeight) {
        m_playerHeight->SetText("{0}m", figure);
        m_cachedHeight = figure;
    }
}
