#pragma once
// HTTP requests that never block: Send() queues a request and returns; the
// answer arrives in `done` on the main thread, in the FrameStart phase of a
// later frame. Every request has a connect and a total timeout and a cap on
// the answer's size; redirects are never followed; https certificates are
// always verified (against the system's store, or a CA bundle if one is set).
//
//   Http::Send({.url = "https://example.test/x"}, [](const HttpResponse& r) {
//     if (r.ok()) Use(r.body);
//   });
//
// Cost: Send() allocates the request's state; an idle frame (nothing in
// flight) costs one branch and allocates nothing. Main thread only.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

struct HttpRequest {
  std::string url;
  std::string method = "GET";  // GET or POST
  std::string body;            // POST only
  std::vector<std::string> headers;  // "Name: value"
  int connectTimeoutMs = 5000;
  int totalTimeoutMs = 15000;
  size_t maxResponseBytes = 1 << 20;
};

enum class HttpResult {
  Success,          // a 2xx answer within the limits
  HttpError,        // any other status (a redirect included: it is not followed)
  ConnectionError,  // refused, reset, DNS or TLS failure
  Timeout,
  TooLarge,         // the answer passed maxResponseBytes
};

struct HttpResponse {
  HttpResult result = HttpResult::ConnectionError;
  long status = 0;   // the HTTP status when one arrived
  std::string body;  // the answer's body (Success and HttpError)
  std::string error;  // why it failed, for the log

  bool ok() const { return result == HttpResult::Success; }
};

// Names one request in flight; 0 names none.
struct HttpHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

class Http {
 public:
  using Done = std::function<void(const HttpResponse&)>;

  // Starts the request; `done` (may be empty) runs once, from a later Poll().
  static HttpHandle Send(HttpRequest request, Done done);
  // Stops one request; its `done` is never called.
  static void Cancel(HttpHandle handle);
  // Stops everything in flight without calling back (shutdown, tests).
  static void CancelAll();
  static size_t inFlight();

  // The CA certificates https answers are checked against; empty: the system's.
  static void SetCaBundle(std::filesystem::path bundle);
  static const std::filesystem::path& caBundle();

  // Advances every transfer and delivers the finished ones. The FrameStart
  // hook calls it; a caller that runs no frames (a tool) may call it itself.
  static void Poll();
  // Waits up to `timeoutMs` for network activity, then polls. For callers
  // outside the frame loop only: a frame must never wait.
  static void PollWaiting(int timeoutMs);

  // UTF-8 percent-encoding of one query component: letters, digits and
  // "-_.~" stay, every other byte becomes %XX.
  static std::string EscapeQueryComponent(std::string_view text);
};

}  // namespace Engine
