#pragma once
// One declaration of a type's authored fields serves reading templates and
// save files, writing copies, and showing values in the debug panel:
//
//   void Fields(FieldVisitor& v) override { v("_speed", _speed); v("_target", _target); }
//
// Reading leaves a field at its default when the data lacks it, and reports a
// field the type does not declare, or a value of the wrong kind, as an error
// that names the place.
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"

namespace Engine {

using Json = nlohmann::json;

// A broken data file: the message names the file, the object path and the field.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Turns object paths into objects and back, within the tree being read or written.
class IReferenceResolver {
 public:
  virtual ~IReferenceResolver() = default;
  // Null with `error` set when the path does not lead to an object.
  virtual Object* ResolvePath(std::string_view path, std::string& error) = 0;
  virtual std::string PathOf(const Object* object) = 0;
};

class IAssetResolver {
 public:
  virtual ~IAssetResolver() = default;
  // Null with `error` set when no asset has that name.
  virtual Asset* FindAsset(std::string_view name, std::string& error) = 0;
};

struct FieldContext {
  IReferenceResolver* refs = nullptr;
  IAssetResolver* assets = nullptr;
  // Catalogues: an asset reference that cannot be resolved (a missing or
  // broken sound, sprite, template) logs an error and reads as none, so one
  // bad entry silences one sound rather than stopping every scene.
  bool unresolvedAssetIsEmpty = false;
};

class FieldVisitor;

template <class T>
struct FieldCodec;  // Read(const Json&, T&, FieldVisitor&) and Write(Json&, const T&, FieldVisitor&)

template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) { t.Fields(v); };

class FieldVisitor {
 public:
  // Reads from `in`, an object.
  static FieldVisitor Reading(const Json& in, FieldContext context = {}) {
    if (!in.is_object()) throw LoadError("expected an object of fields, found " + std::string(in.type_name()));
    return FieldVisitor(&in, nullptr, context);
  }
  // Writes into `out`, which becomes an object.
  static FieldVisitor Writing(Json& out, FieldContext context = {}) {
    if (!out.is_object()) out = Json::object();
    return FieldVisitor(nullptr, &out, context);
  }

  bool reading() const { return in_ != nullptr; }
  const FieldContext& context() const { return context_; }

  template <class T>
  void operator()(const char* name, T& value) {
    if (in_) {
      auto it = in_->find(name);
      if (it == in_->end()) return;
      consumed_.insert(name);
      try {
        FieldCodec<std::remove_cv_t<T>>::Read(*it, value, *this);
      } catch (const LoadError& e) {
        throw LoadError(std::string("field '") + name + "': " + e.what());
      } catch (const Json::exception& e) {
        throw LoadError(std::string("field '") + name + "': " + e.what());
      }
    } else {
      FieldCodec<std::remove_cv_t<T>>::Write((*out_)[name], value, *this);
    }
  }

  // After reading: the first key of the data that no field took, except `allowed`.
  void RejectUnknown(std::initializer_list<std::string_view> allowed = {}) const {
    if (!in_) return;
    for (auto it = in_->begin(); it != in_->end(); ++it) {
      const std::string& key = it.key();
      if (consumed_.count(key)) continue;
      bool ok = false;
      for (std::string_view a : allowed) ok = ok || a == key;
      if (!ok) throw LoadError("unknown field '" + key + "'");
    }
  }

  // Reads or writes every field of a record (a type with Fields()).
  template <class T>
  static void ReadRecord(const Json& in, T& value, FieldContext context) {
    FieldVisitor v = Reading(in, context);
    value.Fields(v);
    v.RejectUnknown();
  }
  template <class T>
  static Json WriteRecord(T& value, FieldContext context) {
    Json out = Json::object();
    FieldVisitor v = Writing(out, context);
    value.Fields(v);
    return out;
  }

 private:
  FieldVisitor(const Json* in, Json* out, FieldContext context) : in_(in), out_(out), context_(context) {}
  const Json* in_ = nullptr;
  Json* out_ = nullptr;
  FieldContext context_;
  std::set<std::string, std::less<>> consumed_;
};

// ---- codecs -------------------------------------------------------------

namespace detail {
inline void Expect(bool ok, const Json& j, const char* what) {
  if (!ok) throw LoadError(std::string("expected ") + what + ", found " + j.dump());
}
// Logs an asset reference read as none (FieldContext::unresolvedAssetIsEmpty).
void LogUnresolved(const std::string& error);
inline float Number(const Json& j) {
  Expect(j.is_number(), j, "a number");
  return j.get<float>();
}
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static void Read(const Json& j, bool& v, FieldVisitor&) {
    detail::Expect(j.is_boolean(), j, "true or false");
    v = j.get<bool>();
  }
  static void Write(Json& j, const bool& v, FieldVisitor&) { j = v; }
};

template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
struct FieldCodec<T> {
  static void Read(const Json& j, T& v, FieldVisitor&) {
    if constexpr (std::is_integral_v<T>) {
      detail::Expect(j.is_number_integer() || j.is_number_unsigned(), j, "a whole number");
      if constexpr (std::is_signed_v<T>) {
        auto x = j.get<int64_t>();
        detail::Expect(x >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                           x <= static_cast<int64_t>(std::numeric_limits<T>::max()),
                       j, "a number in range");
        v = static_cast<T>(x);
      } else {
        detail::Expect(!j.is_number_integer() || j.get<int64_t>() >= 0, j, "a non-negative number");
        auto x = j.get<uint64_t>();
        detail::Expect(x <= static_cast<uint64_t>(std::numeric_limits<T>::max()), j, "a number in range");
        v = static_cast<T>(x);
      }
    } else {
      detail::Expect(j.is_number(), j, "a number");
      v = j.get<T>();
    }
  }
  static void Write(Json& j, const T& v, FieldVisitor&) { j = v; }
};

template <class T>
  requires std::is_enum_v<T>
struct FieldCodec<T> {
  static void Read(const Json& j, T& v, FieldVisitor& f) {
    std::underlying_type_t<T> raw{};
    FieldCodec<std::underlying_type_t<T>>::Read(j, raw, f);
    v = static_cast<T>(raw);
  }
  static void Write(Json& j, const T& v, FieldVisitor&) { j = static_cast<std::underlying_type_t<T>>(v); }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const Json& j, std::string& v, FieldVisitor&) {
    detail::Expect(j.is_string(), j, "a text");
    v = j.get<std::string>();
  }
  static void Write(Json& j, const std::string& v, FieldVisitor&) { j = v; }
};

template <>
struct FieldCodec<Vector2> {
  static void Read(const Json& j, Vector2& v, FieldVisitor&) {
    detail::Expect(j.is_array() && j.size() == 2, j, "[x, y]");
    v = {detail::Number(j[0]), detail::Number(j[1])};
  }
  static void Write(Json& j, const Vector2& v, FieldVisitor&) { j = Json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vector3> {
  static void Read(const Json& j, Vector3& v, FieldVisitor&) {
    detail::Expect(j.is_array() && (j.size() == 2 || j.size() == 3), j, "[x, y] or [x, y, z]");
    v = {detail::Number(j[0]), detail::Number(j[1]), j.size() == 3 ? detail::Number(j[2]) : 0.0f};
  }
  static void Write(Json& j, const Vector3& v, FieldVisitor&) { j = Json::array({v.x, v.y, v.z}); }
};

// Rotations are authored as Euler angles in degrees: a number is the z angle.
template <>
struct FieldCodec<Quaternion> {
  static void Read(const Json& j, Quaternion& v, FieldVisitor& f) {
    if (j.is_number()) {
      v = Quaternion::Euler(0, 0, j.get<float>());
      return;
    }
    Vector3 e;
    FieldCodec<Vector3>::Read(j, e, f);
    v = Quaternion::Euler(e);
  }
  static void Write(Json& j, const Quaternion& v, FieldVisitor& f) { FieldCodec<Vector3>::Write(j, v.eulerAngles(), f); }
};

// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
template <>
struct FieldCodec<Color> {
  static void Read(const Json& j, Color& v, FieldVisitor&);
  static void Write(Json& j, const Color& v, FieldVisitor&) { j = Json::array({v.r, v.g, v.b, v.a}); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& v, FieldVisitor& f) {
    detail::Expect(j.is_array(), j, "a list");
    v.clear();
    v.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      T item{};
      try {
        FieldCodec<T>::Read(j[i], item, f);
      } catch (const LoadError& e) {
        throw LoadError("item " + std::to_string(i) + ": " + e.what());
      }
      v.push_back(std::move(item));
    }
  }
  static void Write(Json& j, const std::vector<T>& v, FieldVisitor& f) {
    j = Json::array();
    for (const T& item : v) FieldCodec<T>::Write(j.emplace_back(), item, f);
  }
};

// Maps are objects keyed by the key's text (integer keys as decimal text).
template <class K, class V>
struct FieldCodec<std::map<K, V>> {
  static void Read(const Json& j, std::map<K, V>& v, FieldVisitor& f) {
    detail::Expect(j.is_object(), j, "an object of entries");
    v.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      K key{};
      if constexpr (std::is_integral_v<K>) {
        size_t used = 0;
        long long parsed = 0;
        try {
          parsed = std::stoll(it.key(), &used);
        } catch (const std::exception&) {
          used = 0;
        }
        if (used != it.key().size()) throw LoadError("key '" + it.key() + "' is not a whole number");
        key = static_cast<K>(parsed);
      } else {
        key = K(it.key());
      }
      V value{};
      try {
        FieldCodec<V>::Read(it.value(), value, f);
      } catch (const LoadError& e) {
        throw LoadError("entry '" + it.key() + "': " + e.what());
      }
      v.emplace(std::move(key), std::move(value));
    }
  }
  static void Write(Json& j, const std::map<K, V>& v, FieldVisitor& f) {
    j = Json::object();
    for (const auto& [key, value] : v) {
      std::string text;
      if constexpr (std::is_integral_v<K>)
        text = std::to_string(key);
      else
        text = std::string(key);
      FieldCodec<V>::Write(j[text], value, f);
    }
  }
};

template <class T>
  requires HasFields<T>
struct FieldCodec<T> {
  static void Read(const Json& j, T& v, FieldVisitor& f) {
    detail::Expect(j.is_object(), j, "an object");
    FieldVisitor::ReadRecord(j, v, f.context());
  }
  static void Write(Json& j, const T& v, FieldVisitor& f) {
    j = FieldVisitor::WriteRecord(const_cast<T&>(v), f.context());
  }
};

// References to objects of the same tree are paths from its root:
// "Body/Rider" for an object, "Body/Rider:Animator" for a component.
template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const Json& j, Ref<T>& v, FieldVisitor& f) {
    if (j.is_null()) {
      v = nullptr;
      return;
    }
    detail::Expect(j.is_string(), j, "an object path");
    if (!f.context().refs) throw LoadError("object references cannot be read here");
    std::string error;
    Object* o = f.context().refs->ResolvePath(j.get<std::string>(), error);
    if (!o) throw LoadError(error);
    T* t = ResolveAs(o);
    if (!t) throw LoadError("'" + j.get<std::string>() + "' is not of the field's type");
    v = t;
  }
  static void Write(Json& j, const Ref<T>& v, FieldVisitor& f) {
    T* t = v.get();
    if (!t || !f.context().refs) {
      j = nullptr;
      return;
    }
    j = f.context().refs->PathOf(t);
  }
  // An object path given for a component field takes the object's first component of that type.
  static T* ResolveAs(Object* o);
};

template <class T>
struct FieldCodec<AssetRef<T>> {
  static void Read(const Json& j, AssetRef<T>& v, FieldVisitor& f) {
    if (j.is_null()) {
      v = nullptr;
      return;
    }
    detail::Expect(j.is_string(), j, "an asset name");
    if (!f.context().assets) throw LoadError("asset references cannot be read here");
    std::string error;
    Asset* a = f.context().assets->FindAsset(j.get<std::string>(), error);
    if (!a && f.context().unresolvedAssetIsEmpty) {
      detail::LogUnresolved(error);
      v = nullptr;
      return;
    }
    if (!a) throw LoadError(error);
    T* t = dynamic_cast<T*>(a);
    if (!t) throw LoadError("asset '" + j.get<std::string>() + "' is of the wrong kind");
    v = t;
  }
  static void Write(Json& j, const AssetRef<T>& v, FieldVisitor&) {
    if (v.asset)
      j = v.asset->assetName();
    else
      j = nullptr;
  }
};

}  // namespace Engine

#include "Engine/Core/GameObject.h"

template <class T>
T* Engine::FieldCodec<Engine::Ref<T>>::ResolveAs(Object* o) {
  if (T* t = dynamic_cast<T*>(o)) return t;
  if constexpr (std::is_base_of_v<Component, T>)
    if (auto* go = dynamic_cast<GameObject*>(o)) return go->GetComponent<T>();
  return nullptr;
}
