#pragma once

#include "base/TypeName.h"
#include "engine/scene/Component.h"

// The base of a manager that is a component. It lives on a persistent object named after its type, which is made at
// the first use, and again should that object have been destroyed.
template <class T>
class UnitySingleTon : public engine::Component {
 public:
  static T& Inst() {
    if (!m_Instance) {
      engine::Object& object = engine::Object::CreateOutsideScene(TypeName(typeid(T)));
      object.Persistent = true;
      m_Instance = object.Add<T>();
      object.EnterScene();
    }
    return *m_Instance;
  }

 private:
  static inline Ref<T> m_Instance;
};
