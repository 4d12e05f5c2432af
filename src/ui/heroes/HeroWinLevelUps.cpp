// The gold level-ups that are on their way to the server. Rows are recycled, so the window remembers them.
#include <algorithm>

#include "net/NetworkManager.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "ui/heroes/CGUI_HeroWin.h"

bool CGUI_HeroWin::AwaitsLevelUp(int uid) const {
  return std::ranges::find(m_LevelUps, uid, &LevelUpOrder::uid) != m_LevelUps.end();
}

bool CGUI_HeroWin::OrderLevelUp(int uid, int targetLevel, const BigInteger& cost) {
  NetworkManager& network = NetworkManager::Inst();
  if (!network.IsConnect || network.IsReconnectIng) return false;
  if (!PlayerMgr::Inst().SetGold(GoodsType::Gold, SpendType::Minus, cost)) return false;
  m_LevelUps.push_back({uid, targetLevel, cost});
  network.RequestReinforceHeroFromGold(uid, targetLevel);
  return true;
}

void CGUI_HeroWin::SettleLevelUp(int uid, bool granted) {
  auto order = std::ranges::find(m_LevelUps, uid, &LevelUpOrder::uid);
  // A refusal need not name its hero, but answers come in the order of their requests.
  if (order == m_LevelUps.end() && !granted) order = m_LevelUps.begin();
  if (order == m_LevelUps.end()) return;
  const BigInteger cost = order->cost;
  m_LevelUps.erase(order);
  if (!granted) PlayerMgr::Inst().SetGold(GoodsType::Gold, SpendType::Plus, cost);
}

void CGUI_HeroWin::SettleLostLevelUps() {
  for (const LevelUpOrder& order : std::vector(m_LevelUps)) {
    const HeroPtr hero = PlayerMgr::Inst().GetHeroCellDataByUID(order.uid);
    SettleLevelUp(order.uid, hero && hero->Level >= order.targetLevel);
  }
}
