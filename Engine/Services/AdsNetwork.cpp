/*
 * Answers requests for adverts from the shipped catalogue or from a server. LoadCreative is the
 * one path to both; Load wraps its result in a FullScreenAd. The server address, each format's
 * place in the rotation and the load counters sit in one process-wide State without a lock, so
 * calls belong on one thread.
 */
#include "Engine/Services/AdsNetwork.h"

#include <array>

#include "Engine/Core/Debug.h"
#include "Engine/Net/Http.h"
#include "Engine/Services/FullScreenAd.h"
#include "Engine/Services/FullScreenAdView.h"
#include "Engine/Tween/Tweens.h"

namespace Engine::Ads {

namespace {

constexpr size_t kMaxCreativeBytes = 64 * 1024;
constexpr int kConnectTimeoutMs = 5000;
constexpr int kTotalTimeoutMs = 10000;

// Both arrays are indexed by the AdFormat number, so a fifth format needs them made longer.
struct State {
  std::string server;
  std::array<size_t, 4> rotation{};
  std::array<int, 4> loads{};
};

State& S() {
  static State state;
  return state;
}

size_t Index(AdFormat format) { return static_cast<size_t>(format); }

}  // namespace

void AdsNetwork::Initialize(std::function<void()> done) {
  Tweens::DelayedCall(0.0f, [done = std::move(done)] { done(); });
}

// LoadCreative appends a path that starts with a slash, so all trailing ones are cut here.
void AdsNetwork::SetServer(std::string baseUrl) {
  while (!baseUrl.empty() && baseUrl.back() == '/') baseUrl.pop_back();
  S().server = std::move(baseUrl);
}

const std::string& AdsNetwork::server() { return S().server; }

int AdsNetwork::LoadsStarted(AdFormat format) { return S().loads[Index(format)]; }

// A catalogue load that is already queued still answers after this, and starts from the cleared
// rotation.
void AdsNetwork::Reset() { S() = State(); }

bool AdsNetwork::IsShowingFullScreen() { return FullScreenAdView::current() != nullptr; }

void AdsNetwork::LoadCreative(AdFormat format, const std::string& unitId, CreativeDone done) {
  // Counted before the outcome is known, so failed loads are included.
  ++S().loads[Index(format)];
  const std::string& server = S().server;
  if (server.empty()) {
    // The shipped creatives, in turn; answered on a later frame like a network would.
    Tweens::DelayedCall(0.0f, [format, done = std::move(done)] {
      const AdCreatives* catalogue = AdCreatives::Get();
      const std::vector<AdCreative>* list = catalogue ? &catalogue->For(format) : nullptr;
      if (!list || list->empty()) {
        done(std::nullopt, std::string("no ") + ToString(format) + " creative is shipped");
        return;
      }
      size_t& next = S().rotation[Index(format)];
      // With three creatives, a counter of 4 picks index 1. Taking the remainder here, not when
      // counting up, keeps the index in range even if the list has another length next time.
      const AdCreative& creative = (*list)[next % list->size()];
      ++next;
      done(creative, {});
    });
    return;
  }
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test. It minds case: a scheme in capitals is refused.
  if (server.rfind("https://", 0) != 0) {
    // Never in the clear: the request names the installation's ad units.
    Tweens::DelayedCall(0.0f, [done = std::move(done)] { done(std::nullopt, "the advert server is not https"); });
    return;
  }
  HttpRequest request;
  // The unit id is free text and needs escaping; ToString gives fixed words of letters and
  // underscores.
  request.url = server + "/creative?format=" + ToString(format) + "&unit=" + Http::EscapeQueryComponent(unitId);
  request.connectTimeoutMs = kConnectTimeoutMs;
  request.totalTimeoutMs = kTotalTimeoutMs;
  request.maxResponseBytes = kMaxCreativeBytes;
  Http::Send(std::move(request), [done = std::move(done)](const HttpResponse& response) {
    if (!response.ok()) {
      done(std::nullopt, "the advert server failed: " +
                             (response.error.empty() ? "status " + std::to_string(response.status) : response.error));
      return;
    }
    std::string error;
    std::optional<AdCreative> creative = AdCreative::FromServer(response.body, error);
    // FromServer writes the error only when it returns nothing, so the callback gets either a
    // creative and an empty error, or no creative and a reason.
    done(std::move(creative), error);
  });
}

void AdsNetwork::Load(AdFormat format, const std::string& unitId, LoadDone done) {
  LoadCreative(format, unitId, [format, done = std::move(done)](std::optional<AdCreative> creative,
                                                                const std::string& error) {
    if (!creative) {
      done(nullptr, error);
      return;
    }
    // The callback becomes the owner: if it drops the pointer, the advert is destroyed.
    done(std::make_unique<FullScreenAd>(format, std::move(*creative)), {});
  });
}

}  // namespace Engine::Ads
