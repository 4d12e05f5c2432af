#pragma once

#include "base/TypeName.h"
#include "engine/scene/Component.h"

namespace engine {

// The base of a component of which there is one. It lives on a persistent object named after its type, which is made
// at the first use, and again should that object have been destroyed.
template <class T>
class Resident : public Component {
 public:
  static T& Inst() {
    if (!m_Instance) {
      Object& object = Object::CreateOutsideScene(TypeName(typeid(T)));
      object.Persistent = true;
      m_Instance = object.Add<T>();
      object.EnterScene();
    }
    return *m_Instance;
  }

 private:
  static inline Ref<T> m_Instance;
};

}  // namespace engine
