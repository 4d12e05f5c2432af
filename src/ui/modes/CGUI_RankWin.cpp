/*
 * Two pairs of choices, medals or stages and top twenty or own place, combine into one ranking
 * type, which is kept in PlayerMgr and requested from the network. ScrollSetting later draws
 * whatever list and type PlayerMgr holds, so the request and the display meet only in that shared
 * state.
 */
#include "ui/modes/CGUI_RankWin.h"

#include "app/GUITestScrollView.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "protocol/Enums_generated.h"
#include "ui/modes/LeagueCellData.h"

using engine::Toggle;
using enum NetCommon::RankingType;

void CGUI_RankWin::Init() {
  INGUIWin::Init();
  for (const auto* name : {"Close_Btn", "Rank_Alpha_BG"}) OnClick(name, &CGUI_RankWin::Close);
  for (const auto* name : {"Rank_Medal_Btn", "Rank_Most_Btn", "Rank_Total_Btn", "Rank_Top20_Btn"}) {
    OnClick(name, &CGUI_RankWin::OnChangeToggle);
  }
}

void CGUI_RankWin::Open() {
  INGUIWin::Open();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_RankWin::Close});
  SettingDefualtToggle();
  NetworkManager::Inst().RequestRanking(Medal_My);
}

void CGUI_RankWin::Close() {
  PlayerMgr::Inst().ClosePopup();
  PlayerMgr::Inst().RemoveBack({this, &CGUI_RankWin::Close});
  INGUIWin::Close();
}

void CGUI_RankWin::SettingDefualtToggle() {
  Find<Toggle>("Rank_Medal_Btn")->On(true);
  Find<Toggle>("Rank_Total_Btn")->On(true);
}

void CGUI_RankWin::OnChangeToggle() {
  const bool medals = Find<Toggle>("Rank_Medal_Btn")->On();
  const bool top = Find<Toggle>("Rank_Top20_Btn")->On();
  PlayerMgr& player = PlayerMgr::Inst();
  // Medals with the top twenty gives Medal_Top20, and neither gives Stage_My. The type is stored
  // because ScrollSetting reads it again to choose the icon and the scroll position.
  player.CurrentRankingType = medals ? (top ? Medal_Top20 : Medal_My) : (top ? Stage_Top20 : Stage_My);
  NetworkManager::Inst().RequestRanking(player.CurrentRankingType);
}

void CGUI_RankWin::ScrollSetting() {
  const PlayerMgr& player = PlayerMgr::Inst();
  const NetCommon::RankingType type = player.CurrentRankingType;
  int ownRow = 0;
  for (const auto& row : player.ListRanking) {
    row->ActiveMedalIcon = type == Medal_My || type == Medal_Top20;
    // Without a matching nickname ownRow stays 0, and the list opens at its top.
    if (row->Name == player.Nickname()) ownRow = row->Index;
  }
  const auto list = Find<GUITestScrollView>("Rank_ScrollGroup");
  list->Fill(player.ListRanking);
  list->Grid().ScrollTo(type == Stage_My || type == Medal_My ? ownRow : 0);
}
