#pragma once

#include "app/INGUIWin.h"

// Covers the screen while a request waits for its answer. When none comes it offers to send again, then to reconnect.
class CGUI_NetLoadingWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "NetLoading_Win";

  void Open() override;
  void Close() override;
  void Update() override;

 protected:
  static constexpr float kPatience = 6;

  virtual void CountDown();

  float timmer = kPatience;

 private:
  void StartWaiting();
  void OnClickReSend();

  bool isreSend = false;
  bool isPopupOpen = false;
};

// The wait for the report that follows every stage. It counts real time, and keeps its spinner hidden at first so
// that the usual quick answer goes unnoticed.
class CGUI_StageNetLoadingWin : public CGUI_NetLoadingWin {
 public:
  static constexpr std::string_view kName = "StageNetLoading_Win";

  void Init() override;
  void Open() override;
  void Close() override;

  bool IsStgaePacket = false;

 private:
  void CountDown() override;

  Ref<engine::Object> Loadingobj;
};
