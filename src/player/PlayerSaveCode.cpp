// Moving the game to another device: what only this device knows travels with the save code, as a JSON text.
#include <nlohmann/json.hpp>

#include "app/LanguageM.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/Util.h"
#include "engine/platform/Host.h"
#include "net/AnswerBounds.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "player/Stored.h"
#include "tutorial/TutorialMgr.h"

namespace {

// Empty when the member is absent or no string.
std::string Member(const nlohmann::ordered_json& saved, const char* name) {
  const auto member = saved.find(name);
  return member != saved.end() && member->is_string() ? member->get<std::string>() : "";
}

void StoreNumber(std::string_view key, const std::string& text) {
  if (const auto number = Text::ParseInt(text)) engine::Secure().Set(key, *number);
}

void StoreText(std::string_view key, const std::string& text) {
  if (!text.empty()) engine::Secure().Set(key, text);
}

}  // namespace

void PlayerMgr::SaveCode(const std::string& value) {
  Store("SaveCode", m_SaveCode, value);
}

void PlayerMgr::InitSaveLoad() {
  m_SaveCode = engine::Secure().Text("SaveCode");
}

void PlayerMgr::SaveDataBySaveCode() {
  const engine::SettingsSection& store = engine::Secure();
  const nlohmann::ordered_json saved = {
      {"Stage", ToText(m_Stage)},
      {"Gold", Util::ParseString(m_Gold)},
      {"RSPRound", ToText(store.Int("RSPRound"))},
      {"RSPWin", ToText(store.Int("RSPWinCount"))},
      {"RSPTime", store.Text("RSPCoolTime", "0")},
      {"CarTime", store.Text("CrashCarCoolTime", "0")},
      {"Tuto", ToText(store.Int("TutorialPhase"))},
  };
  NetworkManager::Inst().RequestSaveCode(saved.dump());
}

void PlayerMgr::LoadJsonString() {
  const Action restart(this, &PlayerMgr::AppReLoad);
  SetPopupAndOpen("안내", LanguageM::GetTextValue("로드한 데이터를 적용시키기 위해 게임을 재시작합니다."), restart,
                  restart, true);
}

void PlayerMgr::LoadDataBySaveCode(const std::string& saveJsonString) {
  // Read as the bounds read it, so that of two members of one name the same one counts.
  const std::string within = SaveCodeWithinBounds(saveJsonString).value_or(saveJsonString);
  const auto saved = nlohmann::ordered_json::parse(within, nullptr, /*allow_exceptions=*/false);
  if (const auto gold = Util::TryParseBigInteger(Member(saved, "Gold"))) Gold(*gold);
  StoreNumber("RSPRound", Member(saved, "RSPRound"));
  StoreNumber("RSPWinCount", Member(saved, "RSPWin"));
  StoreText("RSPCoolTime", Member(saved, "RSPTime"));
  StoreText("CrashCarCoolTime", Member(saved, "CarTime"));

  // A loaded game never replays the tutorial.
  TutorialMgr::Inst().TutorialType = TutorialPhase::Tutorial_End;
  engine::Secure().Set("TutorialPhase", static_cast<int>(TutorialPhase::Tutorial_End));
  engine::Secure().Set("Stage10TextCheck", 1);
  engine::Secure().Delete("LoadJsonData");
}

void PlayerMgr::AppReLoad() {
  engine::Host::Restart();
}
