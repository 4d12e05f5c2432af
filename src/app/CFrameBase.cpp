/*
 * Sets up the windows, then each frame runs queued steps before them.
 */
#include "app/CFrameBase.h"

#include "app/CNGUIManager.h"

void CFrameBase::Initialize() {
  CNGUIManager::GetInstance().Init();
}

void CFrameBase::Update() {
  MemFucActionList.ActionMain();
  CNGUIManager::GetInstance().Update();
}
