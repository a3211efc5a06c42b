// Pictures made ahead on the workers: whoever takes one gets exactly what was
// made, never waits behind the queue, and hears of a failure.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <vector>

#include "Engine/Render/PictureJob.h"

namespace Engine {
namespace {

Image Filled(int side, uint8_t shade) { return Image(side, side, Rgba8{shade, shade, shade, 255}); }

TEST(PictureJob, EachTakeGetsItsOwnPictureWhoeverMadeIt) {
  std::vector<std::shared_ptr<PictureJob>> jobs;
  for (int i = 0; i < 40; ++i) jobs.push_back(PictureJob::Start([i] { return Filled(8 + i, static_cast<uint8_t>(i)); }));
  // Taken last first: the late ones are still queued and are made here, the early ones by the workers.
  for (int i = 39; i >= 0; --i) {
    Image image = jobs[static_cast<size_t>(i)]->Take();
    EXPECT_EQ(image.width(), 8 + i);
    EXPECT_EQ(image.at(3, 3).r, i);
  }
}

TEST(PictureJob, TakingOneDoesNotWaitForTheJobsQueuedBeforeIt) {
  // Every worker is held by a job that waits for the test; more jobs than
  // there could be workers, so some are still queued.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::vector<std::shared_ptr<PictureJob>> held;
  for (int i = 0; i < 32; ++i)
    held.push_back(PictureJob::Start([released] {
      released.wait();
      return Filled(1, 0);
    }));
  auto wanted = PictureJob::Start([] { return Filled(4, 200); });
  auto taken = std::async(std::launch::async, [&] { return wanted->Take(); });
  ASSERT_EQ(taken.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "waited for the queue";
  EXPECT_EQ(taken.get().at(0, 0).r, 200);
  release.set_value();
  for (auto& job : held) EXPECT_EQ(job->Take().width(), 1);
}

TEST(PictureJob, AFailureReachesWhoeverTakesThePicture) {
  auto job = PictureJob::Start([]() -> Image { throw std::runtime_error("no room for the picture"); });
  EXPECT_THROW(
      {
        try {
          job->Take();
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "no room for the picture");
          throw;
        }
      },
      std::runtime_error);
}

}  // namespace
}  // namespace Engine
