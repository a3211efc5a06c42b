#pragma once
// Where the mixer's output goes. The device pulls frames from the mixer at its
// own pace; the game loop calls Update once a frame after publishing.
namespace Engine {

class AudioMixer;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Called on the main thread once a frame with the frame's real time.
  virtual void Update(AudioMixer& mixer, float unscaledDelta) = 0;
  virtual const char* name() const = 0;
  // Whether it plays samples. A device that only keeps time needs clips'
  // lengths, so none is synthesized while it is the output.
  virtual bool usesSamples() const { return true; }
};

}  // namespace Engine
