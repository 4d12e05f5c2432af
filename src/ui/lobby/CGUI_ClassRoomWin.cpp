/*
 * Runs the lobby page: the game modes behind their covers, the collections with their badges, and
 * the daily quests, mini-games and draws around them. Modes and collections are rows of data, so
 * one set of methods locks, opens and paints them all. Open locks every mode, unlocks those the
 * player's progress has earned and then repaints the badges. SetNewIcon also tells the tab bar
 * whether any badge is lit. Update puts out the event icon when its time is over and keeps the
 * hero figures in step with the quality switch.
 */
#include "ui/lobby/CGUI_ClassRoomWin.h"

#include <algorithm>

#include "app/CNGUIManager.h"
#include "app/EventManager.h"
#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "base/Text.h"
#include "core/Constant.h"
#include "data/ShopRecords.h"
#include "engine/animation/Skeleton.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "player/DailyAchevementCellData.h"
#include "player/PlayerMgr.h"
#include "ui/heroes/CGUI_CardGetWin.h"
#include "ui/heroes/CGUI_HeroCollectionWin.h"
#include "ui/items/CGUI_ItemCollectionWin.h"
#include "ui/items/CGUI_ItemInfoWin.h"
#include "ui/items/CGUI_ItemWin.h"
#include "ui/lobby/CGUI_BottomWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/lobby/ClassRoomHeroes.h"
#include "ui/modes/CGUI_AdventureWin.h"
#include "ui/modes/CGUI_ChallengeDungeonWin.h"
#include "ui/modes/CGUI_DungeonWin.h"
#include "ui/modes/CGUI_PVPWin.h"
#include "ui/rewards/CGUI_BonusGameWin.h"
#include "ui/rewards/CGUI_DailyAchevementWin.h"
#include "ui/shop/CGUI_GachaWin.h"
#include "ui/shop/CGUI_ShopWin.h"

// The button of a game mode, which a cover locks until the player has been at `firstStage`.
struct CGUI_ClassRoomWin::Content {
  std::string_view button;
  std::string_view cover;
  // Has to equal the Argument on the cover's listener, which this code reads but does not set, and
  // has to differ between rows, as TouchCover finds the row by it.
  int coverArgument;
  int firstStage;
  // The flag that SetLocked keeps in step with the cover.
  bool CGUI_ClassRoomWin::*isOpen;
  void (CGUI_ClassRoomWin::*onClick)();
};

// The button of a collection. Its sprites are `sprite` with "_on" and "_off".
struct CGUI_ClassRoomWin::Book {
  std::string_view button;
  std::string_view window;
  std::string_view sprite;
  // The key in the secure settings under which the "new" state outlives the session.
  std::string_view storedAs;
  ClassRommNewIconType badge;
};

namespace {

using Lobby = CGUI_ClassRoomWin;

constexpr int64_t kBraveCoinsForADraw = 300;
constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

// By ClassRommNewIconType.
constexpr std::string_view kBadges[] = {
    "HeroCollection_Btn_New", "ItemCollection_Btn_New", "PVP_New",           "Equip_New",       "Dungeon_New",
    "DailyAchevement_New",    "Adventure_New",          "BonusGame_NewIcon", "CardGet_Btn_New", "Challenge_New"};

// The bracketed code colours the text after it. An element without a case gets white and no name,
// so its label is the bare percentage.
std::string_view AttackBuffPrefix(ElementalType element) {
  switch (element) {
    case ElementalType::Wind:
      return "[457326]Wind Atk +";
    case ElementalType::Water:
      return "[327997]Water Atk +";
    case ElementalType::Land:
      return "[B07D10]Land Atk +";
    case ElementalType::Fire:
      return "[AB4137]Fire Atk +";
    default:
      return "[FFFFFF]";
  }
}

void ShowElementBalances() {
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->SetActiveElementalGroup(true);
}

}  // namespace

// Equipment opens at the same stage as the dungeons, hence their shared constant.
const Lobby::Content Lobby::kEquip{
    "Equip_Btn", "Equip_Btn_Cover", 0, Constant::DungeonContentOpenStage, &Lobby::IsOpenEquipTab, &Lobby::OpenItemWin};
const Lobby::Content Lobby::kDungeon{
    "Dungeon_Btn",         "Dungeon_Btn_Cover", 1, Constant::DungeonContentOpenStage, &Lobby::IsOpenDungeonTab,
    &Lobby::OpenDungeonWin};
const Lobby::Content Lobby::kPVP{
    "PVP_Btn", "PVP_Btn_Cover", 2, Constant::PvpContentOpenStage, &Lobby::IsOpenPVPTab, &Lobby::OpenPVPWin};
const Lobby::Content Lobby::kAdventure{
    "Adventure_Btn",         "Adventure_Btn_Cover",      4, Constant::AdventureContentOpenStage,
    &Lobby::IsOpenAdventure, &Lobby::OnClickAdventureBtn};
const Lobby::Content Lobby::kChallenge{
    "Challenge_Btn",         "Challenge_Btn_Cover",      5, Constant::ChallengeContentOpenStage,
    &Lobby::IsOpenChallenge, &Lobby::OnClickChallengeBtn};
// A mode left out of this list would have no click handlers and would be neither locked by Open
// nor unlocked by progress.
const Lobby::Content* const Lobby::kContents[] = {&kDungeon, &kEquip, &kPVP, &kAdventure, &kChallenge};

const Lobby::Book Lobby::kHeroBook{"HeroCollection_Btn", CGUI_HeroCollectionWin::kName, "hero_btn",
                                   "HeroCollectionNewCheck", ClassRommNewIconType::HeroCollection};
const Lobby::Book Lobby::kItemBook{"ItemCollection_Btn", CGUI_ItemCollectionWin::kName, "weapon_btn",
                                   "ItemCollectionNewCheck", ClassRommNewIconType::ItemCollection};
const Lobby::Book Lobby::kCardBook{"CardGet_Btn", CGUI_CardGetWin::kName, "card_btn", "CardGetNewCheck",
                                   ClassRommNewIconType::Card};

CGUI_ClassRoomWin::CGUI_ClassRoomWin() = default;
// Defined here because the unique_ptr's deleter needs the full ClassRoomHeroes type, which this
// file includes.
CGUI_ClassRoomWin::~CGUI_ClassRoomWin() = default;

void CGUI_ClassRoomWin::Init() {
  INGUIWin::Init();
  RegisterWindow<CGUI_ItemInfoWin>();
  Dungeon_Btn_Event_Icon = Find("Dungeon_Btn_Event_Icon");
  m_Heroes = std::make_unique<ClassRoomHeroes>(Find("CharObjsParent"));
  BindButtons();
  for (const Book* book : {&kHeroBook, &kItemBook, &kCardBook}) {
    OnClick(book->button, [this, book] { OnClickBook(*book); });
    // The stored text counts as true whatever its case or surrounding spaces; a missing or
    // different text means not new. ShowBook only paints, so reading the state does not write it
    // back.
    ShowBook(*book, Text::ToLower(Text::Trim(engine::Secure().Text(book->storedAs))) == "true");
  }
}

void CGUI_ClassRoomWin::BindButtons() {
  // The covers share one handler, which reads the number from the tapped object at the time of the
  // tap.
  const auto bindCover = [this](std::string_view cover) {
    engine::Listener::Of(Find(cover)).OnClick = [this](engine::Object& tapped) {
      TouchCover(engine::Listener::Of(tapped).Argument);
    };
  };
  for (const Content* content : kContents) {
    OnClick(content->button, content->onClick);
    bindCover(content->cover);
  }
  // The raid has a cover but no row in kContents, so locking and unlocking leave it alone, and
  // only a tap on it is handled.
  bindCover("Raid_Btn_Cover");
  OnClick("DailyAchevement_Btn", &Lobby::OnClickDailyAchevement);
  OnClick("BonusGame_Btn", &Lobby::OnClickBonusGame);
  OnClick("PVP_Gacha_Btn", &Lobby::OnClickGachaBtn);
  OnClick("OneTimeLimitedProduct_Group/Btn", &Lobby::OnClickOneTimeLimitedProductBtn);
  OnClick("ClassRoom_Touch", [this] { m_Heroes->CreatLobbyTalk(); });
}

void CGUI_ClassRoomWin::Open() {
  INGUIWin::Open();
  // Has to precede UnlockByProgress, which only ever unlocks. CheckDungeonEvent comes after both,
  // because it returns at once while the dungeons are locked.
  SetCloseTab();
  CheckBonusGameNewIcon();
  CheckBraveCoinForChangeBtnAni();
  UnlockByProgress();
  CheckDailyNew();
  CheckDungeonEvent();
}

void CGUI_ClassRoomWin::Update() {
  if (IsEvenIconActive()) {
    const EventManager::strEvent* event = EventManager::Inst().Find(EventManager::DungeonMaterial);
    // An end equal to the current game time already counts as over. If the event is not found, the
    // icon stays as it is.
    if (event && event->endPeriod <= PlayerMgr::Inst().GameTime) OnOffDungeonEventIcon(false);
  }

  // The figures stand only while the quality switch is on; they are built or cleared when the two disagree.
  const bool hasFigures = !m_Heroes->IsEmpty();
  if (hasFigures != PlayerMgr::Inst().Quality()) {
    SetHero();
  } else {
    m_Heroes->Update();
  }
}

void CGUI_ClassRoomWin::SetCloseTab() {
  for (const Content* content : kContents) SetLocked(*content, true);
}

void CGUI_ClassRoomWin::UnlockByProgress() {
  const PlayerMgr& player = PlayerMgr::Inst();
  for (const Content* content : kContents) {
    // The higher of the two stages counts, so falling back after a rebirth takes no mode away:
    // with a best of 1200 and a current stage of 10, a mode that starts at 1000 stays open.
    if (std::max(player.MaxRebirthStage(), player.Stage()) >= content->firstStage) SetLocked(*content, false);
  }
}

// Tint, cover and flag change together. The cover matters most: the handlers of the mode buttons
// do not test the flag, so it is the cover that has to catch taps on a locked mode.
void CGUI_ClassRoomWin::SetLocked(const Content& content, bool locked) {
  Find<engine::Sprite>(content.button)->Tint = locked ? kLockedTint : Color();
  Show(content.cover, locked);
  this->*content.isOpen = !locked;
}

// Opens the mode whatever the player's stage. This and its sisters below last until the next Open,
// which locks all modes and judges by progress again.
void CGUI_ClassRoomWin::OpenEquipTab() {
  SetLocked(kEquip, false);
}

void CGUI_ClassRoomWin::OpenDungeonTab() {
  if (IsOpenDungeonTab) return;
  // The flag has to be set before CheckDungeonEvent, which would otherwise leave the icon
  // untouched.
  SetLocked(kDungeon, false);
  CheckDungeonEvent();
}

void CGUI_ClassRoomWin::OpenPVPTab() {
  SetLocked(kPVP, false);
}

void CGUI_ClassRoomWin::OpenAdventure() {
  SetLocked(kAdventure, false);
}

void CGUI_ClassRoomWin::OpenChallenge() {
  SetLocked(kChallenge, false);
}

void CGUI_ClassRoomWin::TouchCover(int argument) {
  PlayerMgr& player = PlayerMgr::Inst();
  player.PlayMidAnimation();
  // Argument 4 finds the adventure row and names its stage in the notice. Argument 3 belongs to no
  // row and gets the general notice instead.
  const auto content = std::ranges::find(kContents, argument, &Content::coverArgument);
  if (content == std::end(kContents)) return player.ShowNotice("", LanguageM::GetTextValue("중비중"));
  player.ShowNotice("dd", LanguageM::Format("1000스테이지개방", (*content)->firstStage));
}

void CGUI_ClassRoomWin::OpenItemWin() {
  PlayerMgr::Inst().PlayMidAnimation();
  PlayerMgr::Inst().ShowVedanText(TalkState::Item);
  OpenWindow<CGUI_ItemWin>();
  ShowElementBalances();
  EquipNewOnOff(false);
}

void CGUI_ClassRoomWin::OpenDungeonWin() {
  PlayerMgr::Inst().PlayMidAnimation();
  PlayerMgr::Inst().ShowVedanText(TalkState::Dungeon);
  OpenWindow<CGUI_DungeonWin>();
  ShowElementBalances();
  if (const auto dungeons = Window<CGUI_DungeonWin>()) dungeons->ScrollSetting(DungeonScrollType::List, 0, 0);
  DungeonNewOnOff(false);
}

void CGUI_ClassRoomWin::OpenPVPWin() {
  PlayerMgr::Inst().PlayMidAnimation();
  if (PlayerMgr::Inst().isGetPVPData) {
    OpenWindow<CGUI_PVPWin>();
  } else {
    NetworkManager::Inst().RequestPvpInfo();  // its answer opens the window
  }
}

void CGUI_ClassRoomWin::OnClickAdventureBtn() {
  PlayerMgr::Inst().PlayMidAnimation();
  SoundMgr::Inst().PlayOneShot(SoundType::adventure_start);
  OpenWindow<CGUI_AdventureWin>();
}

// The challenge is shut for the hour in which its season is settled, as the device's own clock tells it.
void CGUI_ClassRoomWin::OnClickChallengeBtn() {
  PlayerMgr& player = PlayerMgr::Inst();
  const DateTime now = engine::Time::DeviceNow();
  // Both ends are included: with an end at 22:00 the tap is refused from 22:00 up to and including
  // 23:00.
  if (player.Challenge_EndHour <= now && now <= player.Challenge_EndHour.AddHours(1)) {
    return player.ShowNotice("", LanguageM::GetTextValue("학원제패정산"));
  }
  player.PlayMidAnimation();
  OpenWindow<CGUI_ChallengeDungeonWin>();
}

void CGUI_ClassRoomWin::OnClickDailyAchevement() {
  PlayerMgr& player = PlayerMgr::Inst();
  player.PlayMidAnimation();
  // While one of these modes is running the tap does nothing more, and the badge stays lit because
  // it is put out only below.
  if (player.IsDungeonCheck || player.IsPVPCheck || player.IsChallangeCheck) return;
  SetNewImgActive(false);
  OpenWindow<CGUI_DailyAchevementWin>();
}

void CGUI_ClassRoomWin::OnClickBonusGame() {
  PlayerMgr::Inst().PlayMidAnimation();
  // Opening the window is enough to put the badge out. The next Open lights it again if a game can
  // still be played.
  SetBonusGameNewIcon(false);
  PlayBonusGameBtn("idle");
  OpenWindow<CGUI_BonusGameWin>();
}

void CGUI_ClassRoomWin::OnClickGachaBtn() {
  PlayerMgr::Inst().PlayMidAnimation();
  OpenWindow<CGUI_GachaWin>();
}

void CGUI_ClassRoomWin::OnClickBook(const Book& book) {
  PlayerMgr::Inst().PlayMidAnimation();
  CNGUIManager::GetInstance().OpenGUI(book.window);
  // Also stores the state, so a collection that was looked at does not show as new after a
  // restart.
  SetBookIcon(book, false);
}

void CGUI_ClassRoomWin::OnClickOneTimeLimitedProductBtn() {
  const auto shop = Window<CGUI_ShopWin>();
  // Tested before anything is closed, so without a shop the tap changes nothing.
  if (!shop) return;
  PlayerMgr::Inst().AllBackClearEndMoveShop();
  shop->SetMove(ShopCategory::Event);
}

void CGUI_ClassRoomWin::SetNewIcon(ClassRommNewIconType type, bool on) {
  // The type's value is the index into kBadges, so a new type needs its badge at the same position
  // there.
  Show(kBadges[static_cast<int>(type)], on);
  SettingClassRoomnewIcon();
}

bool CGUI_ClassRoomWin::CheckClassRoomnewIcon() const {
  // A badge under a hidden parent does not count as lit. Each name in kBadges has to exist in the
  // layout, since the result of Find is used directly.
  return std::ranges::any_of(kBadges, [this](std::string_view badge) { return Find(badge)->ActiveInTree(); });
}

void CGUI_ClassRoomWin::SettingClassRoomnewIcon() {
  // The tab bar may not exist yet; its own Open asks for the same answer later.
  if (const auto tabs = Window<CGUI_BottomWin>()) tabs->SettingClassRoomNewIcon(CheckClassRoomnewIcon());
}

void CGUI_ClassRoomWin::ShowBook(const Book& book, bool isNew) {
  SetSprite(book.button, std::string(book.sprite) + (isNew ? "_on" : "_off"));
  SetNewIcon(book.badge, isNew);
}

void CGUI_ClassRoomWin::SetBookIcon(const Book& book, bool isNew) {
  // Init reads these words back without regard to case.
  engine::Secure().Set(book.storedAs, std::string_view(isNew ? "True" : "False"));
  ShowBook(book, isNew);
}

void CGUI_ClassRoomWin::SetHeroCollectionIcon(bool on) {
  SetBookIcon(kHeroBook, on);
}

void CGUI_ClassRoomWin::SetItemCollectionIcon(bool on) {
  SetBookIcon(kItemBook, on);
}

void CGUI_ClassRoomWin::SetCardCollectionIcon(bool on) {
  SetBookIcon(kCardBook, on);
}

void CGUI_ClassRoomWin::CheckDailyNew() {
  // Lights the badge for a quest that is done but whose reward is not yet taken. Empty entries are
  // skipped.
  SetNewImgActive(std::ranges::any_of(PlayerMgr::Inst().DailyAchievement,
                                      [](const auto& quest) { return quest && quest->Success && !quest->Reward; }));
}

void CGUI_ClassRoomWin::CheckBonusGameNewIcon() {
  // One unfinished game of the two is enough to light the badge and play the "open" animation.
  const bool playable = !PlayerMgr::Inst().isEndCrashCar || !PlayerMgr::Inst().isEndRSP;
  SetBonusGameNewIcon(playable);
  PlayBonusGameBtn(playable ? "open" : "idle");
}

void CGUI_ClassRoomWin::PlayBonusGameBtn(std::string_view animation) {
  const Ref<engine::Skeleton> cabinet = Find<engine::Skeleton>("BonusGame_Ani");
  cabinet->Animation(animation);
  // Cancels the game's speed-up: at a time scale of 2 the animation runs at 0.5.
  cabinet->Speed = 1 / PlayerMgr::Inst().NowTimeScale;
}

void CGUI_ClassRoomWin::CheckBraveCoinForChangeBtnAni() {
  // The price itself is enough: 300 coins play "on", 299 play "off".
  Find<engine::Skeleton>("PVP_Gacha_Ani")->Animation(PlayerMgr::Inst().Brave >= kBraveCoinsForADraw ? "on" : "off");
}

void CGUI_ClassRoomWin::CheckDungeonEvent() {
  if (!IsOpenDungeonTab) return;
  // Either of the two events lights the icon.
  OnOffDungeonEventIcon(
      EventManager::Inst().CheckActivateEvent(EventManager::DungeonMaterial | EventManager::DungeonAllOpen));
}

void CGUI_ClassRoomWin::OnOffDungeonEventIcon(bool isActive_) {
  if (Dungeon_Btn_Event_Icon) Dungeon_Btn_Event_Icon->Active(isActive_);
}

bool CGUI_ClassRoomWin::IsEvenIconActive() const {
  // A layout without the icon counts as inactive, so Update then skips the event lookup.
  return Dungeon_Btn_Event_Icon && Dungeon_Btn_Event_Icon->ActiveInTree();
}

void CGUI_ClassRoomWin::SetBuffLabel() {
  const PlayerMgr& player = PlayerMgr::Inst();
  // A wind buff of 12 reads "[457326]Wind Atk +12%".
  SetText("AtkBuff_Label", Format("{0}{1}%", AttackBuffPrefix(player.RebirthElemental), player.RebirthAttackdBuff()));
  SetText("MedalBuff_Label", Format("Medal +{0}%", player.RebirthMedalBuff()));
  SetText("AlbaBuff_Label", Format("Alba +{0}%", player.RebirthGoldBuff()));
}

void CGUI_ClassRoomWin::SetHero() {
  const PlayerMgr& player = PlayerMgr::Inst();
  if (!player.Quality()) return m_Heroes->Clear();
  // Without heroes nothing is built, so the figures still disagree with the quality switch and
  // Update calls this again on the next frame until the list is filled.
  if (player.Hero().empty()) return;
  m_Heroes->Build(player.Hero());
  SetBuffLabel();
}
