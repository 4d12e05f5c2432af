/*
 * Builds one route table by having each feature in turn add its handlers and hooks to it.
 */
#include "server/features/Features.h"

#include "server/features/Tickets.h"

namespace server {

const Routes& AllRoutes() {
  // Built on the first call and shared by later ones; concurrent first calls wait for that single
  // run.
  static const Routes all = [] {
    Routes routes;
    AddSession(routes);
    AddIdentity(routes);
    AddStages(routes);
    AddHeroes(routes);
    AddHeroGrowth(routes);
    AddItems(routes);
    AddMagic(routes);
    AddJobs(routes);
    AddRebirth(routes);
    AddShop(routes);
    AddGacha(routes);
    AddMail(routes);
    AddAttendance(routes);
    AddAchievements(routes);
    AddEvents(routes);
    AddMinigames(routes);
    AddTickets(routes);
    AddDungeons(routes);
    AddAdventures(routes);
    AddChallenge(routes);
    AddDuels(routes);
    AddRankings(routes);
    AddTutorial(routes);
    return routes;
  }();
  return all;
}

}  // namespace server
