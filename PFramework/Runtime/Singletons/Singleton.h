#pragma once
// A plain object made on first use and kept for the whole process.
namespace PFramework::Runtime {

template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!s_Instance) s_Instance = new T();  // never released: it lives as long as the process
    return *s_Instance;
  }

 protected:
  Singleton() = default;

 private:
  static inline T* s_Instance = nullptr;
};

}  // namespace PFramework::Runtime
