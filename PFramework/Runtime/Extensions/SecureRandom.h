#pragma once
// Random bytes from the operating system's cryptographically strong source.
#include <cstdint>

namespace PFramework::Runtime {

uint8_t SecureRandomByte();
uint32_t SecureRandomUInt();

}  // namespace PFramework::Runtime
