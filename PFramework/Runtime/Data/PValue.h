#pragma once
// An observable stored value: screens follow it through OnValueChanged, which
// fires only when a write really changes the value. Only the value is saved.
//
//   PValue<int> _resourceCoin{0};
//   _resourceCoin.OnValueChanged.Add(this, &CoinCounter::ResourceCoin_OnValueChanged);
#include "Engine/Core/Event.h"
#include "Engine/Core/FieldVisitor.h"

namespace PFramework::Runtime {

template <class T>
class PValue {
 public:
  Engine::Event<T> OnValueChanged;

  PValue() = default;
  explicit PValue(T defaultValue) : _value(defaultValue) {}
  // Subscribers hold on to this object, so it is never copied.
  PValue(const PValue&) = delete;
  PValue& operator=(const PValue&) = delete;

  const T& Value() const { return _value; }
  // Stores first, so listeners already read the new value.
  void SetValue(T value) {
    if (value == _value) return;
    _value = value;
    OnValueChanged.Invoke(_value);
  }

 private:
  friend struct Engine::FieldCodec<PValue<T>>;
  T _value{};
};

}  // namespace PFramework::Runtime

// Saved as the bare value; loading sets it without an event, as nothing has changed.
template <class T>
struct Engine::FieldCodec<PFramework::Runtime::PValue<T>> {
  static void Read(const Json& j, PFramework::Runtime::PValue<T>& v, FieldVisitor& f) {
    FieldCodec<T>::Read(j, v._value, f);
  }
  static void Write(Json& j, const PFramework::Runtime::PValue<T>& v, FieldVisitor& f) {
    FieldCodec<T>::Write(j, v._value, f);
  }
};
