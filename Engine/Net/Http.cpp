/*
 * Runs HTTP transfers through one libcurl multi handle, driven by an epoll set instead of a
 * thread. Send sets up an easy handle, adds it to the multi handle and keeps its Transfer in
 * `active`; libcurl then reports through OnSocket and OnTimer which sockets to watch and when to
 * wake it. Poll passes ready sockets and due timers back to libcurl, moves completed transfers to
 * `finished`, and only then runs their callbacks. All of this shares one NetState without a lock,
 * so it must stay on one thread.
 */
#include "Engine/Net/Http.h"

#include <curl/curl.h>
#include <sys/epoll.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

#include "Engine/Core/PlayerLoop.h"

namespace Engine {

namespace {

// Everything one request needs until its callback has run. libcurl holds raw pointers to this
// object, its error buffer and its header list, so it lives on the heap behind a unique_ptr and
// must not be moved or copied.
struct Transfer {
  uint64_t id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  HttpRequest request;
  Http::Done done;
  HttpResponse response;
  bool tooLarge = false;
  bool cancelled = false;
  char errorText[CURL_ERROR_SIZE] = {};

  // The easy handle goes first because it still refers to the header list. It must already be out
  // of the multi handle, which Detach sees to.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

using Clock = std::chrono::steady_clock;

struct NetState {
  CURLM* multi = nullptr;
  // The sockets libcurl wants watched (in an epoll set) and when it next
  // wants to be woken: a frame asks the set which sockets have work, so
  // transfers that are only waiting cost nothing, however many there are.
  int epoll = -1;
  // Empty when libcurl has no timer running.
  std::optional<Clock::time_point> wakeAt;
  std::vector<std::unique_ptr<Transfer>> active;
  // Finished this poll, waiting to be handed to their callbacks (kept, so
  // its room is reused from poll to poll).
  std::vector<std::unique_ptr<Transfer>> finished;
  // Starts at 1 because a handle with id 0 names no request.
  uint64_t nextId = 1;
  bool hooked = false;
  std::filesystem::path caBundle;
};

NetState& S() {
  static NetState state;
  return state;
}

void FrameStartHook() { Http::Poll(); }

// libcurl calls this when its interest in a socket changes. `watched` is the mark stored by
// curl_multi_assign: null the first time a socket is seen, which decides between adding it to the
// set and changing its entry, as epoll refuses to add twice or to change what is absent.
int OnSocket(CURL*, curl_socket_t socket, int what, void*, void* watched) {
  NetState& s = S();
  if (what == CURL_POLL_REMOVE) {
    epoll_ctl(s.epoll, EPOLL_CTL_DEL, socket, nullptr);  // may already be closed: nothing to undo then
    curl_multi_assign(s.multi, socket, nullptr);
    return 0;
  }
  epoll_event ev{};
  // CURL_POLL_INOUT has both bits set, so it yields EPOLLIN and EPOLLOUT together. Without EPOLLET
  // the set is level-triggered, so work not picked up in one poll is reported again in the next.
  ev.events = ((what & CURL_POLL_IN) ? EPOLLIN : 0u) | ((what & CURL_POLL_OUT) ? EPOLLOUT : 0u);
  ev.data.fd = socket;
  if (watched) {
    epoll_ctl(s.epoll, EPOLL_CTL_MOD, socket, &ev);
  } else {
    epoll_ctl(s.epoll, EPOLL_CTL_ADD, socket, &ev);
    curl_multi_assign(s.multi, socket, &s);  // any non-null mark: this socket is in the set
  }
  return 0;
}

// Only notes the time; Poll compares it with the clock. A negative timeout is libcurl's way of
// deleting the timer.
int OnTimer(CURLM*, long timeoutMs, void*) {
  NetState& s = S();
  if (timeoutMs < 0) s.wakeAt.reset();
  else s.wakeAt = Clock::now() + std::chrono::milliseconds(timeoutMs);
  return 0;
}

// Creates the shared state on the first Send. Both callbacks must be in place before a handle is
// added, since adding one already makes libcurl set its timer.
CURLM* Multi() {
  NetState& s = S();
  if (!s.multi) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    s.multi = curl_multi_init();
    s.epoll = epoll_create1(EPOLL_CLOEXEC);
    curl_multi_setopt(s.multi, CURLMOPT_SOCKETFUNCTION, &OnSocket);
    curl_multi_setopt(s.multi, CURLMOPT_TIMERFUNCTION, &OnTimer);
  }
  if (!s.hooked) {
    s.hooked = true;
    // After input, before anything that reads this frame's state.
    PlayerLoop::AddHook(LoopPhase::FrameStart, -50, &FrameStartHook);
  }
  return s.multi;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // A body of exactly the cap passes: with a cap of 10 and 8 bytes held, 2 more are taken but 3
  // more abort the transfer.
  if (t->response.body.size() + n > t->request.maxResponseBytes) {
    // Returning 0 reaches Complete as a plain write error, so this flag is what tells an oversized
    // answer from a broken connection.
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  t->response.body.append(data, n);
  return n;
}

void Detach(Transfer& t) {
  if (t.easy) curl_multi_remove_handle(S().multi, t.easy);
}

// Turns libcurl's code and the HTTP status into the result. The size check comes first because an
// abort by OnBody also carries an error code. Failures of the transfer clear the body, so no
// half-received answer is delivered.
void Complete(Transfer& t, CURLcode code) {
  HttpResponse& r = t.response;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
  if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    r.result = HttpResult::TooLarge;
    r.error = "the answer is larger than " + std::to_string(t.request.maxResponseBytes) + " bytes";
    r.body.clear();
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    r.result = HttpResult::Timeout;
    // libcurl does not fill the buffer for each error, so an empty one falls back to the general
    // text for the code.
    r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
    r.body.clear();
  } else if (code != CURLE_OK) {
    r.result = HttpResult::ConnectionError;
    r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
    r.body.clear();
  } else if (r.status < 200 || r.status > 299) {
    // The exchange itself worked, so the body stays: a 404 page or a 302 answer can still be read
    // by the callback.
    r.result = HttpResult::HttpError;
    r.error = "HTTP status " + std::to_string(r.status);
  } else {
    r.result = HttpResult::Success;
  }
}

}  // namespace

HttpHandle Http::Send(HttpRequest request, Done done) {
  CURLM* multi = Multi();
  NetState& s = S();
  auto t = std::make_unique<Transfer>();
  t->id = s.nextId++;
  t->request = std::move(request);
  t->done = std::move(done);
  t->easy = curl_easy_init();
  CURL* e = t->easy;
  // Refers to the request inside the Transfer, since the parameter has been moved from.
  const HttpRequest& r = t->request;
  curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeoutMs));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.totalTimeoutMs));
  // Refuses an announced length above the cap early; OnBody enforces the cap on the bytes that
  // arrive when none was announced.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxResponseBytes));
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!s.caBundle.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, s.caBundle.c_str());
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  if (r.method == "POST") {
    // The size has to be set before COPYPOSTFIELDS, which otherwise copies only up to the first
    // zero byte.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(r.body.size()));
    curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, r.body.c_str());
  }
  for (const std::string& h : r.headers) t->headers = curl_slist_append(t->headers, h.c_str());
  if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  // Starts nothing by itself: libcurl asks for a timer through OnTimer, and the next Poll that
  // finds it due begins the connection.
  curl_multi_add_handle(multi, e);
  const HttpHandle handle{t->id};
  s.active.push_back(std::move(t));
  return handle;
}

// A request is in one of two places. One already finished, when called from a callback, is only
// marked, because Poll is walking that list; one in flight is detached and destroyed here. An
// unknown or zero id matches nothing.
void Http::Cancel(HttpHandle handle) {
  NetState& s = S();
  for (auto& t : s.finished)
    if (t->id == handle.id) t->cancelled = true;
  auto it = std::find_if(s.active.begin(), s.active.end(), [&](const auto& t) { return t->id == handle.id; });
  if (it == s.active.end()) return;
  Detach(**it);
  s.active.erase(it);
}

void Http::CancelAll() {
  NetState& s = S();
  for (auto& t : s.finished) t->cancelled = true;
  for (auto& t : s.active) Detach(*t);
  s.active.clear();
}

size_t Http::inFlight() { return S().active.size(); }

void Http::SetCaBundle(std::filesystem::path bundle) { S().caBundle = std::move(bundle); }

const std::filesystem::path& Http::caBundle() { return S().caBundle; }

void Http::Poll() {
  NetState& s = S();
  if (s.active.empty() || !s.finished.empty()) return;  // idle, or called from a callback
  int running = 0;
  epoll_event events[64];
  const int ready = epoll_wait(s.epoll, events, 64, 0);
  for (int i = 0; i < ready; ++i) {
    const uint32_t e = events[i].events;
    // Errors and hang-ups are reported by epoll even when not asked for, and must be passed on or
    // the socket would stay ready.
    const int mask = ((e & EPOLLIN) ? CURL_CSELECT_IN : 0) | ((e & EPOLLOUT) ? CURL_CSELECT_OUT : 0) |
                     ((e & (EPOLLERR | EPOLLHUP)) ? CURL_CSELECT_ERR : 0);
    curl_multi_socket_action(s.multi, events[i].data.fd, mask, &running);
  }
  if (s.wakeAt && Clock::now() >= *s.wakeAt) {
    // Cleared before the call, because libcurl may set a new timer from inside it and that one
    // must survive.
    s.wakeAt.reset();
    curl_multi_socket_action(s.multi, CURL_SOCKET_TIMEOUT, 0, &running);
  }
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* done = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &done);
    auto it = std::find_if(s.active.begin(), s.active.end(), [&](const auto& t) { return t.get() == done; });
    if (it == s.active.end()) continue;
    // The message belongs to libcurl and is invalid once the handle is removed, so its result is
    // used before Detach.
    Complete(*done, msg->data.result);
    Detach(*done);
    // Only the owning pointer moves; the Transfer keeps its address, and the emptied slot is
    // erased next.
    s.finished.push_back(std::move(*it));
    s.active.erase(it);
  }
  // Callbacks may send, cancel (even a request finished in this same poll) or cancel everything.
  for (size_t i = 0; i < s.finished.size(); ++i) {
    Transfer& t = *s.finished[i];
    if (!t.cancelled && t.done) t.done(t.response);
  }
  // Left until the callbacks are done, since a non-empty list is what makes a nested Poll return
  // at once.
  s.finished.clear();
}

void Http::PollWaiting(int timeoutMs) {
  NetState& s = S();
  if (s.active.empty()) return;
  if (s.wakeAt) {
    // Rounded up so the wait does not end just before the timer is due: 2.3 ms left waits 3 ms,
    // and an overdue timer waits 0.
    const auto untilWake = std::chrono::ceil<std::chrono::milliseconds>(*s.wakeAt - Clock::now()).count();
    timeoutMs = static_cast<int>(std::clamp<long long>(untilWake, 0, timeoutMs));
  }
  epoll_event ignored;
  // Waits without taking the event: the poll that follows reads it again (the set is level-triggered).
  epoll_wait(s.epoll, &ignored, 1, timeoutMs);
  Poll();
}

std::string Http::EscapeQueryComponent(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // Bytes from 0x80 up would be negative in a signed char and index outside kHex. As unsigned,
    // 0xE9 gives 14 and 9, so "%E9".
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace Engine
