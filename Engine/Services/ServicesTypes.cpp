/*
 * Registers AdCreatives with the type registry under the name "AdCreatives".
 */
#include "Engine/Services/ServicesTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Services/AdCreative.h"

namespace Engine::Ads {

void RegisterServicesTypes() {
  TypeRegistry::Register<AdCreatives>("AdCreatives");
}

}  // namespace Engine::Ads
