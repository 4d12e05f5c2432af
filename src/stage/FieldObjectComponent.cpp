#include "stage/FieldObjectComponent.h"

#include "base/NotBuilt.h"

void FieldObjectComponent::ObjectHit() {
  NotBuilt();
}

void FieldObjectComponent::ObjectSkillHit() {
  NotBuilt();
}
