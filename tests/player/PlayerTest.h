/*
 * Gives the player tests a common start and builders for table records and server messages. Each
 * test gets a new player with the clock pinned to one moment, and the destructor clears the world,
 * the singletons and the settings for the next. Records go into the shared tables and are handed
 * back by reference, and messages pass through real serialized bytes, so the player reads them as
 * it would from the network.
 */
#pragma once

#include <flatbuffers/flatbuffers.h>

#include "core/Singletons.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "data/ItemRecords.h"
#include "data/ProgressRecords.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Time.h"
#include "player/HeroCellData.h"
#include "player/ItemCellData.h"
#include "player/PlayerMgr.h"
#include "player/QuestCellData.h"
#include "support/SceneTest.h"

// A fresh player with an empty store and empty tables, outside any scene. Tests add the few records they need.
class PlayerTest : public SceneTest {
 protected:
  static inline const DateTime kNow{2026, 3, 4, 12};  // a Wednesday

  PlayerTest() {
    engine::Time::PinDeviceClock(kNow);
    // The game clock is separate from the device clock, so both are set to the same moment.
    player.GameTime = kNow;
  }

  ~PlayerTest() override {
    // The scene goes first, while the singletons its objects may use still exist.
    engine::World::Reset();
    Singletons::ResetAll();
    engine::Settings().Close();
  }

  template <class Record>
  static const Record& Add(Record record) {
    DBMgr::Inst().Add(record.Index, record);
    // The argument is a local copy, so the reference has to come from the table.
    return *DBMgr::Inst().Get<Record>(record.Index);
  }

  static const DBHero& AddHero(int index, ElementalType element = ElementalType::Fire, int rank = 4) {
    DBHero hero;
    hero.Index = index;
    hero.Rank = rank;
    hero.ElementalType = element;
    hero.Type = ObjectType::Ground;
    hero.AttackType = AttackType::Short;
    hero.Attack = 100;
    hero.PhysicalDefense = 30;
    hero.MagicDefense = 21;
    hero.Hp = 1000;
    hero.Critical = 5;
    hero.AttackSpeed = hero.MoveSpeed = hero.AttackRange = 2;
    return Add(hero);
  }

  // It is priced in fire and water stones.
  static const DBItem& AddItem(int index, int set = 0, PassiveSkillType effect = {}, int value = 0) {
    DBItem item;
    item.Index = index;
    item.SetNum = set;
    item.ItemSellType = {ElementalType::Fire, ElementalType::Water};
    item.ItemSkillType = {effect};
    item.ItemSkillValue = {value};
    return Add(item);
  }

  static const DBQuest& AddJob(int index, int gold, int seconds) {
    DBQuest job;
    job.Index = index;
    job.GetGold = gold;
    // A job of 100 gold thus brings 100 + 4 x 10 = 140 at level 5, before bonuses.
    job.AddGold = 10;
    job.OpenGold = job.UpgradeGold = 10000;
    job.Time = seconds;
    return Add(job);
  }

  static const DBAchieve& AddAchievement(int index, AchieveType chain, int condition) {
    return Add(DBAchieve{index, "", "", condition, 0, chain, ""});
  }

  // The message as the client receives it; it lasts until the next call.
  template <class Object>
  const typename Object::TableType& Received(const Object& message) {
    m_Builder.Clear();
    // Packing writes the message object into the table form the handlers take, strings and lists
    // included.
    m_Builder.Finish(Object::TableType::Pack(m_Builder, &message));
    return *flatbuffers::GetRoot<typename Object::TableType>(m_Builder.GetBufferPointer());
  }

  template <class List>
  static std::vector<int> Uids(const List& records) {
    // The order of the list is kept, so tests can check positions as well as members.
    std::vector<int> uids;
    for (const auto& record : records) uids.push_back(record->UID);
    return uids;
  }

  static PlayerMgr& FreshPlayer() {
    Singletons::ResetAll();
    engine::Settings().Close();
    return PlayerMgr::Inst();
  }

  // Must stay above `store`: setting up the player closes the settings, and the section may only
  // be fetched after that.
  PlayerMgr& player = FreshPlayer();
  engine::SettingsSection& store = engine::Secure();

 private:
  // Owns the bytes that the tables from Received point into.
  flatbuffers::FlatBufferBuilder m_Builder;
};
