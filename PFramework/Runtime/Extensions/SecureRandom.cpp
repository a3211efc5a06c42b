/*
 * Draws random integers from the kernel through one helper that either fills the whole value or
 * throws.
 */
#include "PFramework/Runtime/Extensions/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

namespace PFramework::Runtime {

namespace {
void Fill(void* out, size_t size) {
  auto* bytes = static_cast<unsigned char*>(out);
  while (size > 0) {
    ssize_t got = getrandom(bytes, size, 0);
    if (got < 0) {
      // A signal interrupted the call before any byte arrived, so it is simply repeated.
      if (errno == EINTR) continue;
      throw std::runtime_error("the system's random source failed");
    }
    // A short read only advances the pointer; the loop requests the rest.
    bytes += got;
    size -= static_cast<size_t>(got);
  }
}
}  // namespace

uint8_t SecureRandomByte() {
  uint8_t b = 0;
  Fill(&b, sizeof b);
  return b;
}

uint32_t SecureRandomUInt() {
  uint32_t v = 0;
  Fill(&v, sizeof v);
  return v;
}

}  // namespace PFramework::Runtime
