#pragma once
// A data block with every kind of field the game's blocks use, and a count
// of the launches its Init has seen.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "PFramework/Runtime/Data/PDataBlock.h"
#include "PFramework/Runtime/Data/PValue.h"

namespace datatest {

struct Record {
  int _a = 0;
  std::string _b;
  bool operator==(const Record&) const = default;
  void Fields(Engine::FieldVisitor& v) {
    v("_a", _a);
    v("_b", _b);
  }
};

class TestBlock : public PFramework::Runtime::PDataBlock<TestBlock> {
 public:
  int64_t _ticks = 0;
  std::map<int, Record> _records;
  std::vector<Record> _list;
  PFramework::Runtime::PValue<bool> _flag{true};
  int _launches = 0;

  void Fields(Engine::FieldVisitor& v) override {
    v("_ticks", _ticks);
    v("_records", _records);
    v("_list", _list);
    v("_flag", _flag);
    v("_launches", _launches);
  }

 protected:
  void Init() override {
    PDataBlock::Init();
    ++_launches;
  }
};

}  // namespace datatest
