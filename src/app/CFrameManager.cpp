/*
 * Owns the current frame and replaces it through a queue of steps. ChangeFrame only stores the
 * next frame and queues the work; Update carries it out. With an empty queue, SceneEnd runs in the
 * first update, SceneChange in the third and SceneStart in the fifth.
 */
#include "app/CFrameManager.h"

#include "app/CFrameIntro.h"
#include "app/CNGUIManager.h"
#include "base/Faults.h"
#include "engine/assets/Layouts.h"

void CFrameManager::Initialize() {
  if (!MemCurrentFrame) MemCurrentFrame = std::make_unique<CFrameIntro>();
  MemCurrentFrame->Initialize();
}

void CFrameManager::Update() {
  MemFucActionList.ActionMain();
  // The old frame is still updated between SceneEnd and SceneStart, when its windows are already
  // gone.
  if (MemCurrentFrame) MemCurrentFrame->Update();
}

void CFrameManager::ChangeFrame(std::unique_ptr<CFrameBase> currentFrame_) {
  MemNextFrame = std::move(currentFrame_);
  MemFucActionList.AddNewFunList([this] { return SceneEnd(); });
  MemFucActionList.AddNewFunList([this] { return SceneChange(); });
  MemFucActionList.AddNewFunList([this] { return SceneStart(); });
}

bool CFrameManager::SceneEnd() {
  if (MemCurrentFrame) MemCurrentFrame->Release();
  CNGUIManager::GetInstance().Destroy();
  return true;
}

bool CFrameManager::SceneChange() {
  engine::Layouts::LoadScene(MemNextFrame->Name());
  return true;
}

bool CFrameManager::SceneStart() {
  // False keeps this step queued, so PrevLoading is asked again in the next frame.
  if (!MemNextFrame->PrevLoading()) return false;
  MemCurrentFrame = std::move(MemNextFrame);
  // A fault must not keep this step in the queue, where it would run again without a next frame.
  Faults::Guard(MemCurrentFrame->Name(), [this] { MemCurrentFrame->Initialize(); });
  return true;
}
