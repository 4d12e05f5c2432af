// A letter, and the row of the mailbox that shows it.
#pragma once

#include <cstdint>
#include <string>

#include "app/UIReuseScrollViewCell.h"
#include "base/DateTime.h"
#include "data/Matter.h"

class MailCellData : public IReuseCellData {
 public:
  int64_t IdentificationCode = 0;
  std::string TitleText;  // a key; empty when the title is unknown
  NetCommon::MatterType RewardType{};
  int64_t Value = 0;   // an amount, or the kind of item or hero
  TimeSpan LimitTime;  // what was left when the list arrived
};

class MailCell : public ListRow<MailCellData> {
 public:
  void Refresh() override;

 private:
  void OnCreate() override;
  void OnClickTakeBtn();
};

// A hero, or a ticket for one.
bool IsHeroReward(NetCommon::MatterType type);
