// Numbers put together from cached glyphs are the very pictures the
// whole-string rasteriser makes, and other texts are left to it.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Render/Font.h"

namespace {

using namespace Engine;

bool SamePicture(const Image& a, const Image& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (!(a.at(x, y) == b.at(x, y))) return false;
  return true;
}

TEST(FontCompose, NumbersComposeToTheRasterisedPicture) {
  const char* texts[] = {"0.00", "12.34", "1:07.91", "00:00:01", "+150", "-3", "1,240", "10 000", "99.99"};
  for (const char* face : {"DejaVuSans", "DejaVuSans-Bold"})
    for (int size : {18, 24, 41, 56, 90}) {
      Font* font = Font::Get(face, size);
      ASSERT_NE(font, nullptr);
      // One texture for every text, as a timer's: each picture replaces the last in place.
      auto own = Texture::FromImage(Image());
      for (const char* text : texts) {
        SCOPED_TRACE(std::string(face) + " " + std::to_string(size) + " '" + text + "'");
        const uint32_t version = own->version();
        ASSERT_TRUE(font->Compose(text, *own));
        EXPECT_NE(own->version(), version);  // devices upload it again
        EXPECT_TRUE(SamePicture(own->image(), font->Rasterize(text)->image()));
      }
    }
}

TEST(FontCompose, LeavesOtherTextsToTheRasteriser) {
  struct Case {
    const char* text;
    int size;
  } cases[] = {
      {"Level 3", 32}, {"12\n34", 32}, {"", 32}, {"   ", 32}, {"x2", 32},
      {"12.34", 12},  // small sizes hint glyphs off their places
  };
  auto own = Texture::FromImage(Image());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "' at " + std::to_string(c.size));
    Font* font = Font::Get("DejaVuSans", c.size);
    ASSERT_NE(font, nullptr);
    EXPECT_FALSE(font->Compose(c.text, *own));
  }
}

}  // namespace
