// The features of the server, one source file each, and what they offer one another.
#pragma once

#include "server/Routes.h"

struct DBHero;

namespace server {

void AddSession(Routes& routes);
void AddIdentity(Routes& routes);
void AddStages(Routes& routes);
void AddHeroes(Routes& routes);
void AddHeroGrowth(Routes& routes);
void AddItems(Routes& routes);
void AddMagic(Routes& routes);
void AddJobs(Routes& routes);
void AddRebirth(Routes& routes);
void AddShop(Routes& routes);
void AddGacha(Routes& routes);
void AddMail(Routes& routes);
void AddAttendance(Routes& routes);
void AddAchievements(Routes& routes);
void AddEvents(Routes& routes);
void AddMinigames(Routes& routes);
void AddDungeons(Routes& routes);
void AddAdventures(Routes& routes);
void AddChallenge(Routes& routes);
void AddDuels(Routes& routes);
void AddRankings(Routes& routes);
void AddTutorial(Routes& routes);

// Whether the shop and tickets may bring that kind of hero.
bool IsRecruitable(const DBHero& hero);

// One more identifier by which a device logs in to that account as a guest.
std::string NewGuestId(Call& call, int pk);

// A new hero in the waiting room, or a new artifact in the storage. Neither checks for room.
Hero& GiveHero(Call& call, int id);
Item& GiveItem(Call& call, int id);
// Null when the account owns none with that unique id.
Hero* FindHero(Account& account, int uid);
Item* FindItem(Account& account, int uid);

// The kind of hero that a ticket of that type brings; 0 when the type is no hero ticket.
int DrawTicketHero(Call& call, MatterType ticket);

// `titleCode` is a key of the DBMsgTitle table. Hero tickets arrive one to a letter.
void SendMail(Call& call, int titleCode, MatterType type, int64_t value);

// Tells the achievements and daily quests that something happened `times` times. For RevivalStageLV that is the
// stage. Nobody need tell how many heroes or artifacts are owned.
void CountDeed(Call& call, AchieveAction deed, int64_t times = 1);

// The amount of that event while it runs.
std::optional<int64_t> RunningEvent(const Call& call, EventSubType type);

}  // namespace server
