#pragma once
// The race bar on screen: an icon per bot and one for the player rise with their heights, and a label shows the
// player's height as a figure of metres scaled so that the top of the bar reads m_fakeHeight.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

class ICharacterMotor;
class Image;
class PlayerDataSetter;
class RectTransform;
class SimpleAIScript;
class Text;

class ProgressBar : public Component {
public:
    // The icons' distance from the left of the icon area.
    static constexpr float kIconX = 127.0f;
    static constexpr int kRaceIconPixels = 128;

    // Scene values.
    Ref<Image> m_playerIcon;
    Ref<Text> m_playerHeight;
    // Makes one bot icon under the given parent; the image of its first child shows the bot's skin.
    Prefab m_iconTemplate;
    Ref<RectTransform> m_iconParent;
    // Must be above 0; the world height the top of the bar stands for.
    float m_trussHeight = 2170.0f;
    int m_fakeHeight = 12000;

    // Found or made at creation, in the same order as the bots.
    std::vector<Ref<SimpleAIScript>> m_bots;
    std::vector<Ref<Image>> m_icons;
    std::vector<Ref<Image>> m_raceImages;
    Ref<ICharacterMotor> m_player;
    Ref<Image> m_playerRaceImage;
    float m_imageHeight = 0.0f;
    int m_cachedHeight = 0;

    void Awake() override;
    void LateUpdate() override;

    // The figure the label shows for a world height: never below 0.
    int FigureFor(float height) const;

    // The skin applier's race icons land in the icons' pictures: the player's, and bot `index`'s by its place in
    // m_bots (an index without an icon is ignored). Listened to at creation from the scene's skin applier.
    void ListenTo(PlayerDataSetter& setter);
    void ShowPlayerRaceIcon(const std::string& sprite);
    void ShowBotRaceIcon(int index, const std::string& sprite);

private:
    float BarY(float height) const;
    static Image* FirstChildImage(const Transform& icon);
    static void ShowRaceIcon(Image* image, const std::string& sprite);
};
