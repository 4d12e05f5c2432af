// Bases of the process-wide managers. An instance is made on first use, on the main thread, and is not released
// at exit, so it can still be reached while other objects are torn down.
#pragma once

#include "core/Singletons.h"

template <class T>
class SingleTon {
 public:
  SingleTon(const SingleTon&) = delete;
  SingleTon& operator=(const SingleTon&) = delete;

  static T& Inst() {
    if (!m_Instance) {
      m_Instance = new T();
      Singletons::Register(&Release);
    }
    return *m_Instance;
  }

 protected:
  SingleTon() = default;
  ~SingleTon() = default;

 private:
  static void Release() {
    delete m_Instance;
    m_Instance = nullptr;
  }

  static inline T* m_Instance = nullptr;
};

// A manager that has to be set up. Its callers run Initialize and decide what a false result means.
template <class T>
class MgrBase : public SingleTon<T> {
 public:
  virtual bool Initialize() = 0;

  bool IsInitialize = false;  // set by the managers that need the mark

 protected:
  virtual ~MgrBase() = default;
};

template <class T>
class CBaseSingleTon : private SingleTon<T> {
 public:
  static T& GetInstance() { return SingleTon<T>::Inst(); }
};
