// JSON the SDK reads from outside: the remote advert-pacing settings and the
// event-log service's answers. Whatever the text, parsing and reading into the
// records gives the record or an error, never a crash.
//
// Seam: the SDK's own records are not built yet, so the records below stand
// in with the same fields and kinds of value. When AdsConfig and the answer
// records land, read into them here instead and delete the stand-ins.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/FieldVisitor.h"

namespace {

struct AdsConfigStandIn {
  float timeStartToShowBanner = 0, timeStartToShowMREC = 0, timeStartToShowAppOpen = 0;
  float levelStartToShowBanner = 0, levelStartToShowAppOpen = 0, levelStartToShowInterstitial = 0;
  bool showAppOpenFirst = false;
  std::vector<float> listTimeBetweenShowInterstitial{40, 22};
  std::vector<float> listTimeStartToShowInterstitial{60, 300};
  void Fields(Engine::FieldVisitor& v) {
    v("timeStartToShowBanner", timeStartToShowBanner);
    v("timeStartToShowMREC", timeStartToShowMREC);
    v("timeStartToShowAppOpen", timeStartToShowAppOpen);
    v("levelStartToShowBanner", levelStartToShowBanner);
    v("levelStartToShowAppOpen", levelStartToShowAppOpen);
    v("levelStartToShowInterstitial", levelStartToShowInterstitial);
    v("showAppOpenFirst", showAppOpenFirst);
    v("listTimeBetweenShowInterstitial", listTimeBetweenShowInterstitial);
    v("listTimeStartToShowInterstitial", listTimeStartToShowInterstitial);
  }
};

struct ClientDataStandIn {
  int coins = 0;
  std::string name;
  std::map<std::string, int> scores;
  void Fields(Engine::FieldVisitor& v) {
    v("coins", coins);
    v("name", name);
    v("scores", scores);
  }
};

// Session-start and property answers share one shape: status and message,
// then what each kind adds.
struct AnswerStandIn {
  int32_t status = 0;
  std::string message, sessionId, baseUrl;
  ClientDataStandIn clientData;
  void Fields(Engine::FieldVisitor& v) {
    v("status", status);
    v("message", message);
    v("sessionId", sessionId);
    v("baseUrl", baseUrl);
    v("clientData", clientData);
  }
};

// Fields the record lacks are left alone, as a newer service may send more.
template <class T>
void Read(const Engine::Json& json) {
  T record;
  Engine::FieldVisitor v = Engine::FieldVisitor::Reading(json);
  record.Fields(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Engine::Json json = Engine::Json::parse(data, data + size, nullptr, false);
  if (json.is_discarded()) return 0;
  try {
    Read<AdsConfigStandIn>(json);
  } catch (const Engine::LoadError&) {
  }
  try {
    Read<AnswerStandIn>(json);
  } catch (const Engine::LoadError&) {
  }
  return 0;
}
