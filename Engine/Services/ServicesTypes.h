#pragma once
namespace Engine::Ads {

// Registers the advert network's catalogue and components by name.
void RegisterServicesTypes();

}  // namespace Engine::Ads
