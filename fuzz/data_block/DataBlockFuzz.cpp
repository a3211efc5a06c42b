// Data-block files: whatever the bytes, decoding and reading into a block
// gives the block or an error, never a crash. This is the read that
// PDataHelper::Load runs on a file's bytes, without the file work; a block
// that reads must also write back into a file that reads again, or the next
// save would lose the player's data.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "Game/Data/DataGame.h"
#include "PFramework/Runtime/Data/PDataHelper.h"
#include "PFramework/Runtime/Data/PDataMain.h"

namespace {

using PFramework::Runtime::PDataHelper;

template <class T>
void ReadAndWriteBack(const Engine::Json& document) {
  auto block = std::make_unique<T>();
  try {
    Engine::FieldVisitor reader = Engine::FieldVisitor::Reading(document);
    block->Fields(reader);
  } catch (const Engine::LoadError&) {
    return;
  }
  Engine::Json written = Engine::Json::object();
  Engine::FieldVisitor writer = Engine::FieldVisitor::Writing(written);
  block->Fields(writer);
  std::string error;
  if (!PDataHelper::Decode(PDataHelper::Encode(written), error)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  std::optional<Engine::Json> document = PDataHelper::Decode(std::span(data, size), error);
  if (!document) return 0;
  ReadAndWriteBack<PFramework::Runtime::PDataMain>(*document);
  ReadAndWriteBack<Game::DataGame>(*document);
  return 0;
}
