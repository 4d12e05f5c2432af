/*
 * Starts and ends the game around its two long-lived parts, the scene and the managers. Prepare
 * comes before the window, Start loads the intro scene and hands the network manager its server,
 * and Stop takes everything down again.
 */
#include "app/Game.h"

#include "app/CFrameIntro.h"
#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "app/TitleSceneMain.h"
#include "core/Constant.h"
#include "core/Singletons.h"
#include "core/Util.h"
#include "engine/assets/Layouts.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/Pointer.h"
#include "net/NetworkManager.h"

namespace Game {

void Prepare() {
  engine::Layouts::Prefetch();
  TitleSceneMain::Prefetch();
}

void Start(const std::string& serverHost, int serverPort) {
  engine::Pointer::ClickSound([] { SoundMgr::Inst().PlayOneShot(SoundType::btn_Click); });
  engine::Layouts::LoadScene(CFrameIntro::kScene);

  NetworkManager& network = NetworkManager::Inst();
  network.m_Host = serverHost;
  network.m_Port = serverPort;
  // A damaged store took the stored identity with it, so the player has to know before choosing how to log in.
  if (const auto opened = engine::Settings().Opened(); opened != engine::SettingsStore::Opening::Whole) {
    const bool damaged = opened == engine::SettingsStore::Opening::Damaged;
    network.OpenIntroPopup(LanguageM::GetTextValue(damaged ? "settings.damaged" : "settings.moved"), /*isUpdate=*/false,
                           /*noGame=*/false, /*onlyMsg=*/true);
  }
  // QuitGame is skipped if IsQuit is already set, so a quit that the game began itself does not
  // run it twice.
  engine::Host::OnQuit([] {
    if (!NetworkManager::Inst().IsQuit) NetworkManager::Inst().QuitGame();
  });
}

bool ServerUnreachable() {
  return !NetworkManager::Inst().Unreachable().empty();
}

void Seed(uint64_t seed) {
  Random seeds(seed);
  // One seed yields three separate streams, each generator taking the next draw. The order of this
  // list is part of what makes a run repeatable.
  for (Random* random : {&engine::Rng(), &Constant::staticRandom, &Util::staticRandom}) random->Seed(seeds.NextBits());
}

void Stop() {
  // The scene goes while the managers still exist, and the settings stay open until both are gone.
  engine::World::Reset();
  Singletons::ResetAll();
  engine::Settings().Close();
}

}  // namespace Game
