// Answers to evolving and transcending a hero.
#include "base/NotBuilt.h"
#include "net/Answers.h"
#include "protocol/Heroes_generated.h"

using namespace NetCommon;

namespace {

void OnTransHero(const ResponseTransHero&) {
  NotBuilt();
}

void OnTransHeroGrade7(const ResponseTransHeroGrade7&) {
  NotBuilt();
}

}  // namespace

void AddEvolutionAnswers(AnswerTable& table) {
  table.Always(OnTransHero);
  table.OnSuccess(OnTransHeroGrade7);
}
