// What requests in flight cost a frame: whole frames of the game scene while
// riding (drawn into a null device), with no request and with 100 requests
// held open by a loopback server that accepts and never answers. Reports the
// slowest frame too, to show that no frame waits for the network, and the
// heap allocations of a frame.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Net/Http.h"
#include "Engine/Platform/DataFolder.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/UI/EventHandlers.h"
#include "Game/Moto/ControlManager.h"
#include "Game/Types/GameTypes.h"
#include "bench/PFramework/AllocationCounter.h"

namespace {

constexpr int kGameScene = 2;

// A listening socket whose backlog completes connections the server never reads.
class SilentServer {
 public:
  SilentServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(fd_, 512) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
      return;
    port_ = ntohs(addr.sin_port);
  }
  ~SilentServer() {
    if (fd_ >= 0) ::close(fd_);
  }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

void BM_RidingFrameWithRequestsInFlight(benchmark::State& state) {
  const int requests = static_cast<int>(state.range(0));
  const auto data = std::filesystem::temp_directory_path() / ("flipride-bench-net-" + std::to_string(::getpid()));
  Engine::DataFolder::SetPath(data);
  {
    SilentServer server;
    Engine::HeadlessHost host;
    Game::RegisterGameTypes();
    auto device = Engine::RenderDevice::Null(1280, 720);
    Engine::RenderDevice::SetCurrent(device.get());
    if (!server.port() || !host.LoadScene(kGameScene)) {
      state.SkipWithError("no loopback socket, or the game scene does not load");
    } else {
      auto* controls = host.Find<Game::ControlManager>();
      if (!controls) controls = Engine::GameObject::Create("Controls")->AddComponent<Game::ControlManager>();
      Engine::UI::PointerEventData press;
      controls->CpAccelerate_OnPointerDown(press);
      const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + "/log/v1/log/app/client/e";
      for (int i = 0; i < requests; ++i)
        Engine::Http::Send({.url = url, .connectTimeoutMs = 600000, .totalTimeoutMs = 600000}, {});
      host.Step(120);  // connected and sent; the run has started; pools and caches warm
      double slowest = 0.0;
      const uint64_t before = bench::ThreadAllocationCount();
      for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        host.Step();
        slowest = std::max(slowest, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
      }
      state.counters["allocations_per_frame"] =
          static_cast<double>(bench::ThreadAllocationCount() - before) / static_cast<double>(state.iterations());
      state.counters["in_flight"] = static_cast<double>(Engine::Http::inFlight());
      state.counters["slowest_frame_us"] = slowest;
      Engine::Http::CancelAll();
    }
    Engine::RenderDevice::SetCurrent(nullptr);
  }
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
}

}  // namespace

BENCHMARK(BM_RidingFrameWithRequestsInFlight)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);
