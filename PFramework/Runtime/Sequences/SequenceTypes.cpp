/*
 * Ties each component class to the string it is registered under; changing a string here would
 * leave templates that use the old name without a match.
 */
#include "PFramework/Runtime/Sequences/SequenceTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "PFramework/Runtime/Sequences/AutoDestructObject.h"
#include "PFramework/Runtime/Sequences/AutoSequence.h"
#include "PFramework/Runtime/Sequences/SpriteRendererAnimated.h"

namespace PFramework::Runtime {

void RegisterSequenceTypes() {
  using Engine::TypeRegistry;
  TypeRegistry::Register<AutoSequence>("AutoSequence");
  TypeRegistry::Register<AutoDestructObject>("AutoDestructObject");
  TypeRegistry::Register<SpriteRendererAnimated>("SpriteRendererAnimated");
}

}  // namespace PFramework::Runtime
