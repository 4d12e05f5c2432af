#pragma once

#include <string>

#include "app/CFucActionList.h"
#include "base/Ref.h"

// What drives one scene: the title or the game.
class CFrameBase : public Tracked {
 public:
  virtual ~CFrameBase() = default;

  virtual void Initialize();
  virtual void Release() {}
  // Whether the frame is ready to become the current one.
  virtual bool PrevLoading() { return true; }
  virtual void Update();

  // The name of its scene.
  const std::string& Name() const { return MemName; }

 protected:
  explicit CFrameBase(std::string name) : MemName(std::move(name)) {}

 private:
  std::string MemName;
  CFucActionList MemFucActionList;
};
