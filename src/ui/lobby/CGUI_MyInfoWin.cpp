/*
 * Fills the player's figures from PlayerMgr on each opening, so they are current as of that
 * moment. While open, the window holds a back handler that Close takes away again.
 */
#include "ui/lobby/CGUI_MyInfoWin.h"

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "player/PlayerMgr.h"
#include "ui/rewards/CGUI_AttendWin.h"

void CGUI_MyInfoWin::Init() {
  INGUIWin::Init();
  OnClick("MyInfo_Check_Btn", [] { OpenWindow<CGUI_AttendWin>(); });
  OnClick("MyInfo_Close_Btn", &CGUI_MyInfoWin::Close);
  OnClick("Sprite_Alpha_BG", &CGUI_MyInfoWin::Close);
}

void CGUI_MyInfoWin::Open() {
  INGUIWin::Open();
  PlayerMgr& player = PlayerMgr::Inst();
  player.AddBackEvent({this, &CGUI_MyInfoWin::Close});
  // The nickname line has its own method because SetLocalizing can also redraw it alone; the lines
  // below change only on opening.
  SetLocalizing();
  SetText("MyInfo_Rebirth_Count", LanguageM::Format("환생 횟수 : {0}회", player.RebirthCount()));
  SetText("MyInfo_Max_Rebirth_Stage", LanguageM::Format("최대 환생 층수 : {0}", player.MaxRebirthStage()));
  SetText("MyInfo_Stack_Medal", LanguageM::Format("누적메달개수", player.RebirthTotalMedalCount()));
}

void CGUI_MyInfoWin::Close() {
  PlayerMgr::Inst().RemoveBack({this, &CGUI_MyInfoWin::Close});
  INGUIWin::Close();
}

void CGUI_MyInfoWin::SetLocalizing() {
  SetText("MyInfo_NickName", LanguageM::Format("닉네임 : {0}", PlayerMgr::Inst().Nickname()));
}
