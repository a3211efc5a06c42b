#pragma once
// Base of every data block: one group of player data, loaded from its own
// file the first time it is asked for and written back whole when the app is
// paused or quits.
//
//   class PDataMain : public PDataBlock<PDataMain> {
//    public:
//     void Fields(Engine::FieldVisitor& v) override { v("_soundVolume", _soundVolume); }
//    protected:
//     void Init() override { PDataBlock::Init(); /* per-launch steps */ }
//   };
//
// The file is named after the block's full type name ("Game.DataGame").
// Fields missing from the file keep the defaults the block's constructor
// gives, so a file from an older version loads with defaults for what it lacks.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Ref.h"
#include "Engine/Platform/Preferences.h"
#include "PFramework/Runtime/Data/PDataHelper.h"
#include "PFramework/Runtime/Extensions/TypeName.h"
#include "PFramework/Runtime/Singletons/MonoCallback.h"

namespace PFramework::Runtime {

template <class T>
class PDataBlock {
 public:
  virtual ~PDataBlock() = default;
  PDataBlock(const PDataBlock&) = delete;
  PDataBlock& operator=(const PDataBlock&) = delete;

  // The block, loaded (or made fresh) and initialised on first use.
  static T& Instance() {
    if (!_instance) {
      std::unique_ptr<T> block = PDataHelper::Load<T>(FileName());
      if (block) AsBase(block.get())->Validate();
      else block = std::make_unique<T>();
      // Set before Init, whose steps read the block through the static facade.
      _instance = block.release();
      AsBase(_instance)->Init();
    }
    return *_instance;
  }
  static bool IsLoaded() { return _instance != nullptr; }

  // Writes Instance() to the block's file; throws std::system_error when it
  // cannot, leaving the previous file intact.
  static void Save() { PDataHelper::Save(Instance(), FileName()); }

  // Forgets the block and deletes its file; the next use starts fresh. The
  // forgotten block stays in memory: screens may still hold its values.
  static void Delete() {
    Unload();
    PDataHelper::Delete(FileName());
  }

  // Forgets the block but keeps its file, so the next use loads it again as a
  // new launch would (tests, tools). Kept in memory like a deleted block.
  static void Unload() {
    if (_instance) Forgotten().push_back(_instance);
    _instance = nullptr;
  }

  static const std::string& FileName() { return FullTypeName<T>(); }

  virtual void Fields(Engine::FieldVisitor& v) = 0;

 protected:
  PDataBlock() = default;

  // Derived blocks call this first, then run their per-launch steps.
  virtual void Init() { HookSaves(); }
  // After loading from a file, before Init: puts each value outside its range
  // (an unknown enum value, a negative count, a time far in the future) back
  // to its default, with a log line naming the field.
  virtual void Validate() {}

 private:
  // The hooks belong to the block type, not to one instance: after Delete()
  // the next pause saves a fresh block through Instance(), and a reloaded
  // block does not add a second save.
  static void HookSaves() {
    MonoCallback* callback = MonoCallback::Instance();
    if (!callback || s_hookedTo.get() == callback) return;  // quitting, or hooked already
    callback->ApplicationOnPause.Add(&MonoCallback_ApplicationOnPause);
    callback->ApplicationOnQuit.Add(&MonoCallback_ApplicationOnQuit);
    s_hookedTo = callback;
  }
  static void MonoCallback_ApplicationOnPause(bool paused) {
    if (paused) SaveFromHook();
  }
  static void MonoCallback_ApplicationOnQuit() { SaveFromHook(); }

  // A failed save must not take the game down with it: the previous file is
  // intact, the next pause tries again.
  static void SaveFromHook() {
    Engine::Preferences::Flush();  // preference writes the database refused earlier
    try {
      Save();
    } catch (const std::exception& e) {
      Engine::Debug::LogError("PDataBlock: cannot save " + FileName() + ": " + e.what());
    }
  }

  // Init belongs to this class, whatever access T gives its override.
  static PDataBlock* AsBase(T* block) { return block; }

  // Never freed: it lives as long as the process, and references to its
  // values must stay good after Delete().
  static inline T* _instance = nullptr;
  // Forgotten blocks, held for the rest of the process rather than lost.
  static std::vector<T*>& Forgotten() {
    static auto* blocks = new std::vector<T*>;
    return *blocks;
  }
  static inline Engine::Ref<MonoCallback> s_hookedTo;
};

}  // namespace PFramework::Runtime
