#pragma once
// The catalogue asset of type T from the ScriptableObjectManager's list. When
// the list lacks it (a packaging mistake) the game goes on with a fresh
// asset's defaults and the log says so once, rather than failing on a null.
#include <string>

#include "Engine/Core/Debug.h"
#include "PFramework/Runtime/Extensions/TypeName.h"

namespace Game {

template <class T>
T& Catalogue() {
  if (T* asset = T::Instance()) return *asset;
  static T* const fallback = [] {
    Engine::Debug::LogError(PFramework::Runtime::FullTypeName<T>() +
                            ": not in the ScriptableObjectManager's list; using its defaults");
    return new T();  // lives as long as the process, like the catalogues
  }();
  return *fallback;
}

}  // namespace Game
