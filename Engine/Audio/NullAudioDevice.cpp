#include "Engine/Audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioMixer.h"

namespace Engine {

void NullAudioDevice::Update(AudioMixer& mixer, float unscaledDelta) {
  owed_ += static_cast<double>(std::max(unscaledDelta, 0.0f)) * AudioMixer::kSampleRate;
  const int frames = static_cast<int>(owed_);
  owed_ -= frames;
  lastPeak_ = 0.0f;
  if (frames <= 0) return;
  if (scratch_.size() < static_cast<size_t>(2 * frames)) scratch_.resize(static_cast<size_t>(2 * frames));
  mixer.Render(scratch_.data(), frames);
  for (int i = 0; i < 2 * frames; ++i) lastPeak_ = std::max(lastPeak_, std::fabs(scratch_[static_cast<size_t>(i)]));
}

}  // namespace Engine
