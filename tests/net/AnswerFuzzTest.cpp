// Feeds the running game the server's own messages changed at random; its real answers with their figures at the
// extremes of their types; every kind of answer and notice whole, each figure at both extremes, each figure whose kind
// another field gives at both as each kind, and each amount carried as text at what no honest server writes; and save
// codes that no game wrote. None may crash the game or end in a fault.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "app/CGUI_PublicPoupWin.h"
#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "base/Faults.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "data/ItemRecords.h"
#include "data/ProgressRecords.h"
#include "data/StageRecords.h"
#include "engine/widgets/Label.h"
#include "net/AnswerBounds.h"
#include "net/Answers.h"
#include "net/NetUnityService.h"
#include "net/NetworkManager.h"
#include "player/HeroCellData.h"
#include "player/ItemCellData.h"
#include "player/MagicCellData.h"
#include "player/PlayerMgr.h"
#include "player/QuestCellData.h"
#include "protocol/Figures.h"
#include "protocol/Messages.h"
#include "support/PlayTest.h"
#include "support/WholeMessage.h"
#include "support/WithinPlay.h"
#include "ui/shop/CGUI_EventShopWin.h"

using NetCommon::PacketID;

namespace {

constexpr int kMutants = 20000;

Ref<NetUnityService> Service() {
  return NetworkManager::Inst().Owner().Get<NetUnityService>();
}

Packet Mutate(Packet packet, Random& random) {
  std::vector<uint8_t>& body = packet.Message;
  if (body.empty()) return packet;
  switch (random.Next(4)) {
    case 0:  // a few bytes anywhere
      for (int changes = 1 + random.Next(4); changes > 0; --changes) body[random.Next(Count(body))] = random.Next(256);
      break;
    case 1: {  // a figure at an extreme, or near one
      if (!NetCommon::Verify(packet.ID, body)) break;
      std::vector<NetCommon::Figure> figures;
      NetCommon::ForEachFigure(packet.ID, body, [&](const NetCommon::Figure& figure) { figures.push_back(figure); });
      if (figures.empty()) break;
      const NetCommon::Figure& figure = random.Pick(figures);
      const std::array extremes = {figure.Most(), figure.Least(), int64_t{0}, int64_t{-1}, figure.Most() - 1};
      figure.Set(random.Pick(extremes));
      break;
    }
    case 2:  // cut short
      body.resize(random.Next(Count(body)));
      break;
    default:  // the body of another kind: two on, which from an answer is mostly another answer
      packet.ID = static_cast<NetCommon::PacketID>(static_cast<int>(packet.ID) + (random.Next(2) == 0 ? -2 : 2));
      break;
  }
  return packet;
}

// Sets the figures of each answer as it arrives. Each kind of answer takes its turn at these: every figure at the most
// of its type, at the least, and each at one of the two or a small number. The result stays as it came, or the
// handlers would mostly show a refusal, and so does the account's key, by which the driver looks at the account.
struct Extremes {
  void operator()(const Packet& arrived) const {
    Packet packet = arrived;
    const int turn = NetCommon::IsResponse(packet.ID) ? (*turns)[packet.ID]++ : -1;
    NetCommon::ForEachFigure(packet.ID, packet.Message, [&](const NetCommon::Figure& figure) {
      if (turn < 0 || figure.Field == "Result" || figure.Field == "GameID") return;
      const std::array extremes = {figure.Most(), figure.Least(), int64_t{0}, int64_t{1}, int64_t{-1}};
      figure.Set(turn % 3 < 2 ? extremes[turn % 3] : random->Pick(extremes));
    });
    deliver(packet);
  }

  std::map<NetCommon::PacketID, int>* turns;
  Random* random;
  NetUnityService::PacketHandler deliver;
};

// The windows whose requests are answered with figures, each gone through by taps: the league, the shop, the modes,
// the rankings, a reconnection with the hero list open, which brings the snapshot again, and the hero list and its
// shop. Whatever shows instead of a button is passed by.
constexpr std::string_view kTour[] = {
    R"(
try Bottom_Win/ClassRoom_Btn
try PVP_Btn
wait 1
try RewardPopup_Btn
try MyRank_Tab/Tab_Btn
wait 1
try TopRank_Tab/Tab_Btn
wait 1
try Top_Row[1]
wait 1
back
try League_Tab/Tab_Btn
try League_Tab_BuyBtn
try PublicPoup_Ok_Btn
wait 1
try League_Tab_SearchBtn
wait 8
try PVP_Win/Close_Btn
try PublicPoup_Ok_Btn
wait 2
try LosePopup_Check_Btn
try WinPopup_Check_Btn
wait 3
back
back
)",
    R"(
try Bottom_Win/Shop_Btn
wait 1
try Shop_Row[2]/Shop_Buy_Btn
try Shop_Buy_Popup/Buy_Btn
wait 1
back
try Buff_Category_Btn
try Shop_Row[0]/Shop_Buy_Btn
try Shop_Buy_Popup/Buy_Btn
wait 1
back
back
)",
    R"(
try Bottom_Win/ClassRoom_Btn
try ClassRoom_Win/Dungeon_Btn
try Dungeon_Row/Dungeon_Enter_Sprite
try DungeonEnter_Popup_Enter_Btn
wait 20
try DungeonReword_Popup_Ok_Btn
back
back
try Bottom_Win/ClassRoom_Btn
try ClassRoom_Win/Challenge_Btn
try ChallengeDungeon_Area_1
try ChallengeDungeon_EnterSellect_StartBtn
wait 20
back
back
try Bottom_Win/ClassRoom_Btn
try ClassRoom_Win/Adventure_Btn
try Booster_Btn
try Booster_Buy_Popup/Buy_Btn
try Adventure_Start_Btn
try PublicPoup_Ok_Btn
wait 1
back
back
)",
    R"(
try Menu_Btn
try Menu_Ranking_Btn
try Rank_Top20_Btn
try Ranking_Row[3]
wait 1
back
back
)",
    R"(
try Bottom_Win/Hero_Btn
drop
wait 40
back
back
)",
    R"(
try Bottom_Win/Hero_Btn
wait 1
try "Hero_Row[1]/Soldier Gold Sprite"
try "Right Upgrade Sprite"
wait 1
try Soldier_Buy_Btn
wait 1
try Soldier_Buy_Btn
try PublicPoup_Ok_Btn
wait 2
try "Hero_Row/Soldier Gold Sprite"
try PublicPoup_Ok_Btn
wait 1
try HeroGetPopUp_Check_Btn
try Soldier_Barracks_Btn
wait 1
try Soldier_Move_Deck
try Soldier_Slot_Btn
try SlotAdd_Popup/Buy_Btn
wait 1
back
)", "monkey 100",
};

// The figures of a kind that are set, as "Table.Field": all but the code by which the message says whether a request
// was refused.
std::set<std::string> FiguresToSet(PacketID kind) {
  std::set<std::string> figures = WholeMessage::FiguresOf(kind);
  figures.erase(std::string(EnumNamePacketID(kind)) + ".Result");
  return figures;
}

// How a kind is changed: every figure at the most of its type, or at the least; in a whole message, or in the
// server's own answer, where the figures that name a record keep their value so that the record is found; or in a
// whole message that names the player's own records, so that the handlers find what to change.
enum class Source { Whole, Real, Owned };
struct Turn {
  bool most;
  Source source;
};
constexpr std::string_view kSourceNames[] = {", whole,", ", the server's own,", ", naming the player's records,"};
constexpr Turn kTurns[] = {{true, Source::Whole}, {false, Source::Whole}, {true, Source::Real},
                           {false, Source::Real}, {true, Source::Owned},  {false, Source::Owned}};

// Every field of the schema that holds a MatterType, as "Table.Field": the kind of a reward, price or currency, which
// gives the figures beside it their meaning.
const std::set<std::string>& KindFields() {
  static const std::set<std::string> fields = [] {
    std::set<std::string> fields;
    const reflection::Schema& schema = WholeMessage::Schema();
    for (const reflection::Object* object : *schema.objects()) {
      for (const reflection::Field* field : *object->fields()) {
        const reflection::Type& type = *field->type();
        if (!WholeMessage::IsWhole(type.base_type()) || type.index() < 0) continue;
        if (schema.enums()->Get(type.index())->name()->string_view() != "NetCommon.MatterType") continue;
        fields.insert(std::string(WholeMessage::ShortName(*object)) + "." + field->name()->str());
      }
    }
    return fields;
  }();
  return fields;
}

// The fields of a kind of message that give a kind.
std::set<std::string> KindFieldsOf(PacketID kind) {
  std::set<std::string> fields;
  std::ranges::set_intersection(WholeMessage::FiguresOf(kind), KindFields(), std::inserter(fields, fields.end()));
  return fields;
}

bool NamesARecord(std::string_view field) {
  return field.ends_with("ID") || field.ends_with("Id") || field.ends_with("PK") || field.ends_with("Uid");
}

// The number of a record that the player has, for a field that names one of its kind: the first hero, the item
// paid for in the most kinds of stone, the first magic and job, the medal buff, the first dungeon, and a stock
// of tickets of either kind. Nothing for any other field.
std::optional<int64_t> OwnedRecord(std::string_view table, std::string_view field, bool most) {
  const PlayerMgr& player = PlayerMgr::Inst();
  const HeroPtr hero = player.HeroTeamTotal.empty() ? nullptr : player.HeroTeamTotal.front();
  const auto stones = [](const ItemPtr& item) {
    return std::ranges::count(item->DB->ItemSellType, ElementalType::None);
  };
  const auto item = std::ranges::min_element(player.ItemStorageTotal, {}, stones);
  const auto magic = std::ranges::find_if(player.Magic, [](const auto& magic) { return magic->isHaveMagic; });
  if (hero && (field.ends_with("HeroUID") || field == "HeroPK" || field == "NewUID")) return hero->UID;
  if (hero && field == "HeroID") return hero->DB->Index;
  if (item != player.ItemStorageTotal.end() && (field.ends_with("ItemUID") || field == "ItemUid")) return (*item)->UID;
  if (item != player.ItemStorageTotal.end() && field == "ItemID") return (*item)->DB->Index;
  if (magic != player.Magic.end() && field == "MagicID") return (*magic)->db->Index;
  if (field == "BuffID") return 1;
  const bool job = (table == "Data_Alba" && field == "ID") || (table == "ResponseAutoAlba" && field == "Id");
  if (!player.Quest.empty() && job) return player.Quest.front()->DB->Index;
  const DBTable<DBDungeon>& dungeons = DBMgr::Inst().GetAll<DBDungeon>();
  if (dungeons.Count() > 0 && table == "ResponseClearDungeon" && field == "StageIndex") return dungeons.begin()->Index;
  if (table == "Data_Own" && field == "ID") {
    return static_cast<int64_t>(most ? NetCommon::OwnType::Pvp : NetCommon::OwnType::ChallengeDungeon);
  }
  return std::nullopt;
}

// Answers and notices with their figures at the extremes. A whole one has every field of the schema present, those
// that the server leaves out included. An answer goes in place of the server's own to a request that the game sent,
// so that it passes the game's check of what was asked and reaches its handler. The result is left as it is: a
// success in a whole one, or most handlers would only show a refusal.
class ExtremeAnswers {
 public:
  explicit ExtremeAnswers(playtest::Driver& driver) : m_Driver(driver) {}

  // Delivers the kind, changed, and returns once the game has taken it. Notices come only whole.
  void Deliver(PacketID kind, Turn turn) {
    if (turn.source == Source::Owned) Restock();
    Intercept();
    m_Kind = kind;
    m_Turn = turn;
    if (!NetCommon::IsResponse(kind)) {
      Faults::Guard(EnumNamePacketID(kind), [&] { Service()->AppCallbackOnPacket(Changed(WholeMessage::Of(kind))); });
    } else {
      flatbuffers::FlatBufferBuilder builder;
      builder.Finish(flatbuffers::Offset<void>(builder.EndTable(builder.StartTable())));
      const PacketID request = NetCommon::RequestOf(kind);
      NetworkManager::Inst().Send(NetCommon::FrameFinished(request, builder), request);
      m_Driver.WaitUntil([&] { return !m_Kind; }, 30);
    }
    m_Kind.reset();
    m_Driver.Wait(0.5);
  }

  // Delivers the kind whole, naming the player's records, with every amount that it carries as text at `text`.
  void DeliverText(PacketID kind, const std::string& text) {
    m_Text = text;
    Deliver(kind, {.most = false, .source = Source::Owned});
    m_Text.reset();
  }

  // Delivers the kind whole, naming the player's records, with every field that gives a kind at `matter` and every
  // other figure at the most of its type, or at the least.
  void DeliverOfKind(PacketID kind, NetCommon::MatterType matter, bool most) {
    m_Matter = matter;
    Deliver(kind, {.most = most, .source = Source::Owned});
    m_Matter.reset();
  }

  // The fields that give a kind, as "Table.Field", that reached the game set to each MatterType.
  std::map<NetCommon::MatterType, std::set<std::string>> ofKind;

  // The figures of each kind, as "Table.Field", that reached the game whole at the most of their type, and at the
  // least.
  std::map<PacketID, std::set<std::string>> most, least;
  // The amounts carried as text, as "Table.Field", that reached the game with each text.
  std::map<std::string, std::set<std::string>> texts;

 private:
  // Takes the records again as the server keeps them, once answers have sold them or put one in place of all.
  void Restock() {
    const PlayerMgr& player = PlayerMgr::Inst();
    if (player.HeroTeamTotal.size() > 1 && player.ItemStorageTotal.size() > 1) return;
    NetworkManager::Inst().RequestUserInfo();
    m_Driver.WaitUntil([] { return !NetworkManager::Inst().AnswersInFlight(); }, 30);
  }

  // A start from the title sets the game's own handler again.
  void Intercept() {
    NetUnityService::PacketHandler& handler = Service()->AppCallbackOnPacket;
    if (handler.target<InPlace>()) return;
    handler = InPlace{this, handler};
  }

  struct InPlace {
    void operator()(const Packet& arrived) const {
      if (answers->m_Kind != arrived.ID || !NetCommon::Verify(arrived.ID, arrived.Message)) return deliver(arrived);
      deliver(answers->Changed(answers->m_Turn.source == Source::Real ? arrived : WholeMessage::Of(arrived.ID)));
    }
    ExtremeAnswers* answers;
    NetUnityService::PacketHandler deliver;
  };

  Packet Changed(Packet packet) {
    if (m_Text) return WithText(std::move(packet));
    std::set<std::string> set;
    NetCommon::ForEachFigure(packet.ID, packet.Message, [&](const NetCommon::Figure& figure) {
      if (figure.Table == EnumNamePacketID(packet.ID) && figure.Field == "Result") return;
      if (m_Matter && KindFields().contains(WholeMessage::NameOf(figure))) {
        if (AllAnswers().Handles(packet.ID)) ofKind[*m_Matter].insert(WholeMessage::NameOf(figure));
        return figure.Set(static_cast<int64_t>(*m_Matter));
      }
      if (m_Turn.source == Source::Real && NamesARecord(figure.Field)) return;
      if (m_Turn.source == Source::Owned) {
        if (const auto owned = OwnedRecord(figure.Table, figure.Field, m_Turn.most)) return figure.Set(*owned);
      }
      figure.Set(m_Turn.most ? figure.Most() : figure.Least());
      set.insert(WholeMessage::NameOf(figure));
    });
    // What a kind without a handler carries is not read, so it does not count as reached.
    if (m_Turn.source == Source::Whole && AllAnswers().Handles(packet.ID)) {
      (m_Turn.most ? most : least)[packet.ID].merge(set);
    }
    m_Kind.reset();
    return packet;
  }

  // The other numbers are 1, which makes a kind of reward name the first kind, gold, where 0 would name none.
  Packet WithText(Packet packet) {
    NetCommon::ForEachFigure(packet.ID, packet.Message, [&](const NetCommon::Figure& figure) {
      if (figure.Table == EnumNamePacketID(packet.ID) && figure.Field == "Result") return;
      figure.Set(OwnedRecord(figure.Table, figure.Field, false).value_or(1));
    });
    const bool read = AllAnswers().Handles(packet.ID);
    NetCommon::ForEachTextFigure(packet.ID, packet.Message, [&](const NetCommon::TextFigure& figure) {
      const std::string name = WholeMessage::NameOf(figure);
      if (!WholeMessage::Amounts().contains(name)) return;
      figure.Set(*m_Text);
      if (read) texts[*m_Text].insert(name);
    });
    m_Kind.reset();
    return packet;
  }

  playtest::Driver& m_Driver;
  std::optional<PacketID> m_Kind;
  Turn m_Turn{};
  std::optional<std::string> m_Text;              // while only the amounts carried as text are set
  std::optional<NetCommon::MatterType> m_Matter;  // while the fields that give a kind are set to one
};

// The kinds that each window reads, with the taps that open it; a kind that no window reads is taken in the game
// scene. A kind may be read by several.
struct Readers {
  std::vector<std::string_view> opens;
  std::vector<PacketID> kinds;
  bool (*show)() = nullptr;  // for a window that no button opens
};

const std::vector<Readers>& AllReaders() {
  using enum PacketID;
  static const std::vector<Readers> readers = {
      {{},
       {NotifyMsg, NotifyEvtList, NotifyAchieveUpdate, NotifyAttendEx, ResponseServerTime, ResponseTutorialDone,
        ResponseDevMoney, ResponseOpenChestBox, ResponseRewardMedal, ResponseAttendInfo_TryAttend,
        ResponseAchieveReward, ResponseFreeMovie, ResponseSpendJewel}},
      {{"Bottom_Win/ClassRoom_Btn"}, {ResponseChangeAttribute, NotifyAttendEx}},
      {{"Rebirth_Btn"}, {ResponseRevival, ResponseChangeAttribute}},
      {{"Bottom_Win/Quest_Btn"},
       {ResponseAlbaLvUpdate, ResponseAutoAlba, ResponseFBInviteReward, ResponseAchieveReward, ResponseReinforceHero}},
      {{"Bottom_Win/Hero_Btn"},
       {ResponseShakeHeroMarket, ResponseBuyHero, ResponseBuyHeroSlot, ResponseBuyHeroWaitSlot, ResponseChangeHeroSlot,
        ResponseChangeSquad, ResponseReinforceHero, ResponseReinforceHeroFromGold, ResponseRecoverHero,
        ResponseSellHero, ResponseRecoveryHero, ResponseCollection, ResponseTransHero, ResponseTransHeroGrade7,
        ResponseBuyCouragePoint, ResponseRewardMiniGame, ResponseUserInfo}},
      {{"Bottom_Win/ClassRoom_Btn", "ClassRoom_Win/Equip_Btn"},
       {ResponseShakeItemMarket, ResponseBuyItemInMarket, ResponsePickRandomItem, ResponseReinforceItem,
        ResponseBuyItemSlot, ResponseBuyItemWaitSlot, ResponseChangeItemSlot, ResponseRecoverItem, ResponseSellItem,
        ResponseTransItem, ResponseChangeItemDeck, ResponseBuyCouragePoint}},
      {{"Bottom_Win/Magic_Btn"},
       {ResponseBuyMagic, ResponseBuyMagicSlot, ResponseEquipMagic, ResponseUnequipMagic, ResponseReinforceMagic}},
      {{"Bottom_Win/Shop_Btn"},
       {ResponseBuyBuff, ResponseSpendJewel, ResponseBuyInJewelShop, ResponseBuyMilesShop, ResponseFreeMovie,
        ResponseOwnBuy, NotifyLimitShopBuy}},
      {{}, {NotifyLimitShopBuy, ResponseBuyInJewelShop}, OpenWindow<CGUI_EventShopWin>},
      {{"Bottom_Win/ClassRoom_Btn", "ClassRoom_Win/PVP_Gacha_Btn"}, {ResponseBuyInCourageShop}},
      {{"Bottom_Win/ClassRoom_Btn", "ClassRoom_Win/Dungeon_Btn"},
       {ResponseEnterDungeon, ResponseClearDungeon, ResponseBuyMaxDungeonTicket, ResponseBuyDungeonTicket}},
      {{"Bottom_Win/ClassRoom_Btn", "ClassRoom_Win/Challenge_Btn"},
       {ResponseChallengeDungeonStart, ResponseChallengeDungeonReward, NotifyChallengeDungeonReset, ResponseOwnBuy}},
      {{"Bottom_Win/ClassRoom_Btn", "ClassRoom_Win/Adventure_Btn"},
       {ResponseStartAdventure, ResponseBoosterAdventure, ResponseRecoveryHero, ResponseRewardAdventure,
        ResponseTransHero}},
      {{"Bottom_Win/ClassRoom_Btn", "ClassRoom_Win/PVP_Btn"},
       {ResponsePvpInfo, ResponsePvpRank, ResponsePvpTopRank, ResponsePvpRecord, ResponsePvpRecordReward,
        ResponseOwnBuy, ResponsePvpStart, ResponsePvpResult}},
      {{"Menu_Btn", "Menu_Ranking_Btn"}, {ResponseRanking, ResponseUserDetail}},
      {{"Menu_Btn"}, {ResponseAccountLinked}},
      {{"Menu_Btn", "Menu_Acount_Btn"}, {ResponseChangeNickname}},
      {{"Mail_Btn"}, {ResponsePostList, ResponseOpenPost}},
      {{"Bottom_Win/ClassRoom_Btn", "ClassRoom_Win/BonusGame_Btn"}, {ResponseMiniGame4, ResponseRewardMiniGame}},
      // Last, since they may well start the game again.
      {{}, {ResponseLogin}},
  };
  return readers;
}

// The messages that only the game sends.
constexpr PacketID kSentByTheGame[] = {PacketID::NotifyC2SGold_Stage, PacketID::NotifyOffline_Stage};

// Answers that the game asks for and reads nothing of, since it has counted their figures itself. They stay listed
// with the window that asks, and a handler added for one has to take it off here.
constexpr PacketID kNotRead[] = {PacketID::ResponseAlbaLvUpdate, PacketID::ResponsePickRandomItem,
                                 PacketID::ResponseBuyDungeonTicket};

// Every kind of answer and notice whose schema has figures, by name.
std::set<std::string_view> KindsWithFigures() {
  std::set<std::string_view> kinds;
  for (const PacketID id : NetCommon::EnumValuesPacketID()) {
    const bool notice = std::string_view(EnumNamePacketID(id)).starts_with("Notify");
    if (!NetCommon::IsResponse(id) && !notice) continue;
    if (std::ranges::find(kSentByTheGame, id) != std::end(kSentByTheGame)) continue;
    if (!FiguresToSet(id).empty()) kinds.insert(EnumNamePacketID(id));
  }
  return kinds;
}

// Save codes as a server may hand them back at a load: every figure that the game reads set alike, to the extremes of
// a whole number, beyond any digits, to a text that is no number and to what is no text; and codes that are no JSON
// object at all.
std::vector<std::string> SaveCodesBeyondPlay() {
  const std::string texts[] = {"2147483647",
                               "-2147483648",
                               "-1",
                               "9223372036854775807",
                               "-9223372036854775809",
                               std::string(100'000, '9'),
                               "-" + std::string(150, '9'),
                               "999ZZ",
                               "1e400",
                               "  5",
                               "0x10",
                               "٣",
                               ""};
  std::string longArray = "[";
  for (int element = 0; element < 100'000; ++element) longArray += "2147483647,";
  longArray.back() = ']';
  const std::string others[] = {"2147483647", "-1", "1.5", "null", "true", R"({"Gold":"1"})", longArray};
  const auto allAt = [](const std::string& value) {
    std::string code = "{";
    for (const SaveCodeBound& bound : SaveCodeBounds()) code += Format("\"{0}\":{1},", bound.member, value);
    code.back() = '}';
    return code;
  };
  std::vector<std::string> codes;
  for (const std::string& text : texts) codes.push_back(allAt('"' + text + '"'));
  for (const std::string& value : others) codes.push_back(allAt(value));
  codes.insert(codes.end(), {R"({"RSPRound":"0","RSPWin":"2147483647"})", "{broken", R"(["RSPWin","2147483647"])", "",
                             "null", std::string(10'000, '[') + std::string(10'000, ']'), "{\"RSPWin\":\"\xff\xfe\"}"});
  return codes;
}

class AnswerFuzzSlow : public PlayTest {
 protected:
  // In the game scene, from the title if need be: strange figures may well end in a start again.
  void EnterTheGame() {
    ASSERT_TRUE(Driver().WaitUntil([] { return static_cast<bool>(Service()); }, 30));
    if (!NetworkManager::InGameScene()) Play("enter");
  }

  // Opens the window that reads the kinds. What strange figures leave behind (a duel that goes on, a popup that back
  // does not close) may stand in the way, and a new start clears it.
  void Open(const Readers& readers) {
    for (int attempt = 0;; ++attempt) {
      EnterTheGame();
      CloseAll();
      const auto tapped = std::ranges::find_if_not(readers.opens, [&](std::string_view path) {
        const bool tapped = Driver().TryTap(path);
        Driver().Wait(0.5);
        return tapped;
      });
      if (tapped == readers.opens.end()) break;
      if (attempt > 0) return ADD_FAILURE() << "cannot tap " << *tapped;
      Driver().Restart();
    }
    if (readers.show) readers.show();
    Driver().Wait(1);
  }

  // Presses back until the game offers to quit, as it does once no window but a page is open, and declines.
  void CloseAll() {
    const auto offersToQuit = [] {
      const auto box = ShownWindow<CGUI_PublicPoupWin>();
      return box && box->MemWin->Find<engine::Label>("PublicPoup_Info_Label")->Text() ==
                        LanguageM::GetTextValue("게임종료 설명");
    };
    for (int presses = 0; presses < 10 && !offersToQuit(); ++presses) Driver().Back();
    Driver().TryTap("PublicPoup_Cancle_Btn");
  }
};

TEST_F(AnswerFuzzSlow, ChangedMessagesOfTheServerCrashNothing) {
  Start({.account = "late"});
  ASSERT_TRUE(Driver().WaitUntil([] { return static_cast<bool>(Service()); }, 30));
  std::vector<Packet> heard;
  const auto deliver = Service()->AppCallbackOnPacket;
  Service()->AppCallbackOnPacket = [&heard, deliver](const Packet& packet) {
    heard.push_back(packet);
    deliver(packet);
  };
  Play("enter\n wait 5\n monkey 400");
  Service()->AppCallbackOnPacket = deliver;
  ASSERT_GT(heard.size(), 20u);

  // And every kind of message with nothing in it.
  for (NetCommon::PacketID id : NetCommon::EnumValuesPacketID()) {
    if (!NetCommon::IsResponse(id) && !std::string_view(EnumNamePacketID(id)).starts_with("Notify")) continue;
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(flatbuffers::Offset<void>(builder.EndTable(builder.StartTable())));
    heard.push_back({id, {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()}});
  }

  // Straight to the handlers, past the connection's check that an answer was asked for, which would drop nearly all.
  Random random(11);
  int handled = 0;
  for (int mutant = 0; mutant < kMutants; ++mutant) {
    const Packet packet = mutant < Count(heard) ? heard[mutant] : Mutate(random.Pick(heard), random);
    Faults::Guard(EnumNamePacketID(packet.ID), [&] { handled += AllAnswers().Dispatch(packet); });
    Driver().Frame();
  }
  // Otherwise the handlers were hardly reached. Nearly half the messages reach one, and the share moves with whatever
  // the monkey happened to tap, so the bound keeps well below it.
  EXPECT_GT(handled, kMutants / 4);
  Play("wait 5");
}

TEST_F(AnswerFuzzSlow, RealAnswersWithExtremeFiguresCrashNothing) {
  Start({.account = "late"});
  Play("enter");
  std::map<NetCommon::PacketID, int> turns;
  Random random(7);
  // A start from the title sets the game's own handler again. Strange figures may well bring one about: the server
  // refuses a request that reports what no play reaches, and the game starts again.
  const auto intercept = [&] {
    ASSERT_TRUE(Driver().WaitUntil([] { return static_cast<bool>(Service()); }, 30));
    if (!NetworkManager::InGameScene()) Play("enter");
    NetUnityService::PacketHandler& handler = Service()->AppCallbackOnPacket;
    if (!handler.target<Extremes>()) handler = Extremes{&turns, &random, handler};
  };
  for (int round = 0; round < 6; ++round) {
    for (const std::string_view part : kTour) {
      intercept();
      Play(part);
    }
  }
  if (const Extremes* extremes = Service()->AppCallbackOnPacket.target<Extremes>()) {
    Service()->AppCallbackOnPacket = extremes->deliver;
  }

  // Most kinds of answer took all three turns, and so each was taken with its window open.
  EXPECT_GE(std::ranges::count_if(turns, [](const auto& kind) { return kind.second >= 3; }), 10);
  Play("wait 5");
}

TEST_F(AnswerFuzzSlow, EveryKindWithItsFiguresAtTheExtremesCrashesNothing) {
  Start({.account = "late"});
  Play("enter");
  ExtremeAnswers answers(Driver());
  std::set<std::string_view> listed;
  for (const Readers& readers : AllReaders()) {
    for (const PacketID kind : readers.kinds) listed.insert(EnumNamePacketID(kind));
    for (const Turn turn : kTurns) {
      for (const PacketID kind : readers.kinds) {
        if (kind == readers.kinds.front() || !NetworkManager::InGameScene()) Open(readers);
        if (turn.source == Source::Real && !NetCommon::IsResponse(kind)) continue;
        answers.Deliver(kind, turn);
        EXPECT_THAT(FiguresBeyondPlay(), testing::IsEmpty())
            << EnumNamePacketID(kind) << kSourceNames[static_cast<int>(turn.source)]
            << (turn.most ? " at the most" : " at the least");
      }
    }
  }

  EXPECT_THAT(KindsWithFigures(), testing::IsSubsetOf(listed)) << "a kind that no window is listed for";
  EXPECT_THAT(listed, testing::IsSubsetOf(KindsWithFigures())) << "a kind listed that carries no figure";
  for (const PacketID kind : NetCommon::EnumValuesPacketID()) {
    if (!KindsWithFigures().contains(EnumNamePacketID(kind))) continue;
    SCOPED_TRACE(EnumNamePacketID(kind));
    const bool read = std::ranges::find(kNotRead, kind) == std::end(kNotRead);
    EXPECT_EQ(AllAnswers().Handles(kind), read) << (read ? "no handler reads it" : "read, but marked as not");
    const std::set<std::string> reached = read ? FiguresToSet(kind) : std::set<std::string>{};
    EXPECT_EQ(answers.most[kind], reached);
    EXPECT_EQ(answers.least[kind], reached);
  }
  Play("wait 5");
}

TEST_F(AnswerFuzzSlow, EveryFigureWhoseKindAnotherFieldGivesStaysWithinPlayAtItsExtremesAsEachKind) {
  Start({.account = "late"});
  Play("enter");
  ExtremeAnswers answers(Driver());
  std::set<PacketID> delivered;
  for (const Readers& readers : AllReaders()) {
    std::vector<PacketID> kinds;
    std::ranges::copy_if(readers.kinds, std::back_inserter(kinds),
                         [&](PacketID kind) { return !KindFieldsOf(kind).empty() && !delivered.contains(kind); });
    delivered.insert(kinds.begin(), kinds.end());
    // A mail is opened as the list gave it, so the list comes first with the same kind.
    for (const NetCommon::MatterType matter : NetCommon::EnumValuesMatterType()) {
      for (const bool most : {true, false}) {
        for (const PacketID kind : kinds) {
          if (kind == kinds.front() || !NetworkManager::InGameScene()) Open(readers);
          // The crash car's prize, a hero, jewels or medals by its kind, is taken only while that game is played.
          if (kind == PacketID::ResponseRewardMiniGame) {
            PlayerMgr::Inst().ActivatedBonusGame = MiniGameType::Minigame_CrashCar;
          }
          answers.DeliverOfKind(kind, matter, most);
          EXPECT_THAT(FiguresBeyondPlay(), testing::IsEmpty())
              << EnumNamePacketID(kind) << " as " << EnumNameMatterType(matter)
              << (most ? " at the most" : " at the least");
        }
      }
    }
  }

  std::set<std::string> read;
  for (const PacketID kind : delivered) {
    if (AllAnswers().Handles(kind)) read.merge(KindFieldsOf(kind));
  }
  for (const NetCommon::MatterType matter : NetCommon::EnumValuesMatterType()) {
    EXPECT_EQ(answers.ofKind[matter], read) << EnumNameMatterType(matter);
  }
  Play("wait 5");
}

TEST_F(AnswerFuzzSlow, EveryAmountCarriedAsTextAtItsExtremesStaysWithinPlay) {
  // The negative one has more digits than the gold of the account, so that a gain of it would leave less than none.
  const std::string extremes[] = {"-" + std::string(150, '9'), std::string(4000, '9'), "12ab", "", "1E+400", "007"};
  Start({.account = "late"});
  Play("enter");
  ExtremeAnswers answers(Driver());
  std::set<std::string> carried;
  for (const Readers& readers : AllReaders()) {
    std::vector<PacketID> kinds;
    std::ranges::copy_if(readers.kinds, std::back_inserter(kinds),
                         [](PacketID kind) { return !WholeMessage::AmountsOf(kind).empty(); });
    for (const std::string& text : extremes) {
      for (const PacketID kind : kinds) {
        if (kind == kinds.front() || !NetworkManager::InGameScene()) Open(readers);
        carried.merge(WholeMessage::AmountsOf(kind));
        answers.DeliverText(kind, text);
        EXPECT_THAT(FiguresBeyondPlay(), testing::IsEmpty())
            << EnumNamePacketID(kind) << " with \"" << text.substr(0, 12) << "\", " << text.size() << " characters";
      }
    }
  }

  EXPECT_EQ(carried, WholeMessage::Amounts()) << "an amount that no window is listed for";
  for (const std::string& text : extremes) EXPECT_EQ(answers.texts[text], carried) << text.substr(0, 12);
  Play("wait 5");
}

// Each applied at the start that follows the load, and the arcade's series then played a hand from where it stood.
TEST_F(AnswerFuzzSlow, EverySaveCodeFigureAtItsExtremesStaysWithinPlay) {
  Start({.account = "fresh"});
  Play("enter");
  NetworkManager::Inst().RequestSaveCode("{}");
  Driver().Wait(0.5);
  const std::string code = PlayerMgr::Inst().SaveCode();
  ASSERT_FALSE(code.empty());
  auto set = std::make_shared<bool>();
  for (const std::string& saved : SaveCodesBeyondPlay()) {
    SCOPED_TRACE(Format("\"{0}\", {1} characters", saved.substr(0, 40), saved.size()));
    EnterTheGame();
    *set = false;
    Service()->AppCallbackOnPacket = [set, saved, deliver = Service()->AppCallbackOnPacket](const Packet& arrived) {
      Packet packet = arrived;
      if (packet.ID == PacketID::ResponseLoad) {
        NetCommon::ForEachTextFigure(packet.ID, packet.Message, [&](const NetCommon::TextFigure& figure) {
          if (figure.Field != "ClientPrivateInfo") return;
          figure.Set(saved);
          *set = true;
        });
      }
      deliver(packet);
    };
    NetworkManager::Inst().RequestLoad(code);
    Play("until shown PublicPoup_Ok_Btn 10\n tap PublicPoup_Ok_Btn\n enter");
    EXPECT_TRUE(*set) << "the load carried no save code";
    EXPECT_THAT(FiguresBeyondPlay(), testing::IsEmpty());
    Play(
        "tap Bottom_Win/ClassRoom_Btn\n wait 1\n tap BonusGame_Btn\n wait 0.5\n tap BonusGame_GameSelect_RPS\n"
        " try BonusGame_Start_Btn\n try BonusGame_Start_Btn\n try RSP_Paper_Btn\n wait 3.2");
    EXPECT_THAT(FiguresBeyondPlay(), testing::IsEmpty());
  }
  Play("wait 5");
}

}  // namespace
