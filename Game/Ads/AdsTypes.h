#pragma once
namespace Game {

// Registers the advert buttons and banner helpers by name for templates.
void RegisterAdsTypes();

}  // namespace Game
