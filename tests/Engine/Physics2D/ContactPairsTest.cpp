// The table of touching pairs against a plain map, through enough pairs to
// make it grow and enough removals to shift runs of colliding slots.
#include "Engine/Physics2D/ContactPairs.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>

namespace {

using Engine::ContactPairs;
using Engine::ObjectId;

TEST(ContactPairsTest, AgreesWithAMapThroughGrowthAndRemovals) {
  ContactPairs table;
  const size_t initialCapacity = table.capacity();
  std::map<std::pair<uint32_t, uint32_t>, int> model;  // smaller index first
  std::mt19937 random(7);
  // Few distinct objects, so many pairs share an object and neighbouring keys.
  std::uniform_int_distribution<uint32_t> index(1, 120);
  auto key = [](uint32_t a, uint32_t b) { return std::make_pair(std::min(a, b), std::max(a, b)); };
  auto id = [](uint32_t i) { return ObjectId{i, 1 + i % 3}; };

  for (int round = 0; round < 20000; ++round) {
    const uint32_t a = index(random), b = index(random);
    if (a == b) continue;
    if (random() % 3 != 0) {
      // Added in one order, found in the other.
      ContactPairs::Pair& p = table.FindOrAdd(id(a), id(b));
      ++p.count;
      ++model[key(a, b)];
    } else if (model.erase(key(a, b))) {
      table.Erase(id(b), id(a));
    }
    if (round % 997 == 0)
      for (uint32_t x = 1; x <= 120; ++x)
        for (uint32_t y = x + 1; y <= 120; ++y) {
          const ContactPairs::Pair* p = table.Find(id(y), id(x));
          auto it = model.find({x, y});
          ASSERT_EQ(p != nullptr, it != model.end()) << x << "," << y << " at round " << round;
          if (p) {
            ASSERT_EQ(p->count, it->second) << x << "," << y;
          }
        }
  }
  EXPECT_EQ(table.size(), model.size());
  EXPECT_GT(table.capacity(), initialCapacity);  // the run above outgrew the reserved room
}

TEST(ContactPairsTest, PairsOfTheSameSlotsApartInGenerationAreDifferentPairs) {
  ContactPairs table;
  table.FindOrAdd({5, 1}, {9, 1}).count = 1;
  EXPECT_EQ(table.Find({5, 2}, {9, 1}), nullptr);  // slot 5 reused by a later object
  table.FindOrAdd({5, 2}, {9, 1}).count = 2;
  table.Erase({9, 1}, {5, 1});
  EXPECT_EQ(table.Find({5, 1}, {9, 1}), nullptr);
  ASSERT_NE(table.Find({9, 1}, {5, 2}), nullptr);
  EXPECT_EQ(table.Find({9, 1}, {5, 2})->count, 2);
  table.Erase({1, 1}, {2, 1});  // not there: nothing happens
  EXPECT_EQ(table.size(), 1u);
}

}  // namespace
