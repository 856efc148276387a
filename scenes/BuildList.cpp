/*
 * Pairs scene names with the functions that build them and hands the list to the scene manager.
 * Entries either point straight at a scene's builder or use a lambda, in several cases to build an
 * ordinary scene and then open a popup in it. Nothing reaches the scene manager until Install
 * runs.
 */
#include "scenes/BuildList.h"

#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "scenes/FlyToSpace/FlyToSpace.h"
#include "scenes/MainMenu/MainMenu.h"
#include "scenes/Playground/Playground.h"
#include "scenes/Sandbox/Sandbox.h"
#include "scenes/Slide/Slide.h"
#include "scenes/Startup/Startup.h"
#include "scenes/prefabs/RewardPopups.h"
#include "scenes/prefabs/SettingsPopup.h"
#include "scenes/prefabs/StaminaPopups.h"
#include "scenes/prefabs/WorldZones.h"

namespace BuildList {

// The order is part of the contract: a scene's position is its build index, so the start-up scene
// must stay at 0 and the menu at 1.
std::vector<SceneDefinition> Scenes() {
    return {
        {kStartupScene, Startup::Build},
        {kMenuScene, MainMenu::Build},
        // A picture of the home screen's settings popup, open from the start.
        {"HomeSettings",
         [] {
             // The stored settings are selected before the build so that the choice is in place
             // while the scene is made; the popup opens last, once there is a scene to hold it.
             SettingsPopup::UseStoredSettings();
             MainMenu::Build();
             SettingsPopup::OpenInScene();
         }},
        {Sandbox::kSceneName, Sandbox::Build},
        {Playground::kSceneName, Playground::Build},
        {ClimbAndJump::kSceneName, [] { ClimbAndJump::Build(); }},
        {ClimbAndJump::kMidClimbSceneName, ClimbAndJump::BuildMidClimb},
        {ClimbAndJump::kPetsSceneName, ClimbAndJump::BuildPets},
        {ClimbAndJump::kPetBagSceneName, ClimbAndJump::BuildPetBag},
        {ClimbAndJump::kHatchSceneName, ClimbAndJump::BuildHatch},
        {ClimbAndJump::kWingsSceneName, ClimbAndJump::BuildWings},
        {ClimbAndJump::kSkinShopSceneName, ClimbAndJump::BuildSkinShop},
        {ClimbAndJump::kMapsSceneName, ClimbAndJump::BuildMaps},
        {RewardPopups::kSpinPictureScene,
         [] {
             // The build has to come first, since it is ClimbAndJump::Build that creates the
             // reward popups.
             ClimbAndJump::Build();
             RewardPopups::OpenSpinAtStart();
         }},
        // Pictures of the climb-and-jump popups, open from the start.
        {"ClimbAndJumpSettings",
         [] {
             SettingsPopup::UseStoredSettings();
             ClimbAndJump::Build();
             SettingsPopup::OpenInScene();
         }},
        {"ClimbAndJumpStamina",
         [] {
             // ClimbAndJump::Build also sets up the stamina popups, so opening one must wait until
             // it returns.
             ClimbAndJump::Build();
             StaminaPopups::OpenInScene();
         }},
        {Slide::kSceneName, Slide::Build},
        {FlyToSpace::kSceneName, FlyToSpace::Build},
        {"SlideSkinZone",
         [] {
             Slide::Build();
             WorldZones::OpenSkinPopupAtStart();
         }},
    };
}

void Install() { SceneManager::SetBuildList(Scenes()); }

}  // namespace BuildList
