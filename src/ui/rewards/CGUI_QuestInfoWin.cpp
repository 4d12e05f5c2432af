/*
 * Fills a window with the figures of one job and the bonuses that act on jobs. The job's own lines
 * come from the QuestCellData passed in, the bonus lines from PlayerMgr, and both are written as
 * plain text, so a later change shows only after SettingQuestInfomation is called again.
 */
#include "ui/rewards/CGUI_QuestInfoWin.h"

#include "app/LanguageM.h"
#include "base/Numbers.h"
#include "core/Util.h"
#include "data/DBMgr.h"
#include "data/ProgressRecords.h"
#include "player/PlayerMgr.h"
#include "player/QuestCellData.h"

void CGUI_QuestInfoWin::Init() {
  INGUIWin::Init();
  OnClick("QuestInfo_Block", &CGUI_QuestInfoWin::Close);
  OnClick("QuestInfo_Quit_Btn", &CGUI_QuestInfoWin::Close);
}

void CGUI_QuestInfoWin::Open() {
  INGUIWin::Open();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_QuestInfoWin::Close});
}

void CGUI_QuestInfoWin::Close() {
  PlayerMgr::Inst().RemoveBack({this, &CGUI_QuestInfoWin::Close});
  INGUIWin::Close();
}

void CGUI_QuestInfoWin::SettingQuestInfomation(const QuestCellData& job) {
  // The job must carry its record: DB is followed without a test.
  const DBQuest& db = *job.DB;
  const auto* description = DBMgr::Inst().Get<DBQuestSubInfo>(db.Index);
  SetKey("QuestInfo_Name", db.Name);
  SetSprite("QuestInfo_Sprite", db.Icon);
  SetText("QuestInfo_InfoText", description ? LanguageM::GetTextValue(description->Name) : "");
  // A job in use shows figures worked out for it, one not in use the plain values of its record.
  SetText("QuestInfo_Gold", Util::ParseString(job.Use ? job.CalcGetGold() : db.GetGold));
  SetText("QuestInfo_Time", Util::ParseSecond(job.Use ? job.CalcEndTime() : db.Time));
  // Price of one level times UpgradeLevel: at 50 gold and 10 levels it reads 500.
  SetText("QuestInfo_UpgradPrice", Util::ParseString(job.CalcUpgradeGold() * job.UpgradeLevel));
  // Gold per second becomes gold per minute: 5 is shown as 300.
  SetText("QuestInfo_Efficiency_Title",
          LanguageM::Format("알바골드획득효율", Util::ParseString(job.GoldPerSecond() * 60)));
  ShowBonuses();
}

void CGUI_QuestInfoWin::ShowBonuses() {
  const PlayerMgr& player = PlayerMgr::Inst();
  const auto show = [this](std::string_view label, auto percent) { SetText(label, Format("{0}%", percent)); };
  show("QuestInfo_Buff_Gold", player.RebirthGoldBuff() + ToInt(player.Increase_QuestGold_Hero));
  show("QuestInfo_Buff_Time", player.Decrease_QuestTime_Hero);
  show("QuestInfo_Buff_UpgradPrice", player.Decrease_QuestUpgradeGold_Hero);
  show("QuestInfo_Item_Buff_Gold", player.Increase_QuestGold_Item);
  show("QuestInfo_Item_Buff_Time", player.Decrease_QuestTime_Item);
  show("QuestInfo_Item_Buff_UpgradPrice", player.Decrease_QuestUpgradeGold_Item);
}
