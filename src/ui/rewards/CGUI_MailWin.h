#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/INGUIWin.h"
#include "base/BigInteger.h"

namespace NetCommon {
struct ResponsePostList;
enum class MatterType : uint8_t;
}  // namespace NetCommon

class MailCellData;

// The mailbox, and the popup that sums up what was taken from it.
class CGUI_MailWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "MailWin";

  // The list (CGUI_MailWin.cpp)

  void Init() override;
  void Open() override;
  void Close() override;
  void SetMailList(const NetCommon::ResponsePostList& response);
  void ScrollSetting();
  void SendTakeMail(int64_t index);
  // Leaves out artifacts and the heroes of a named kind or grade, which are taken one by one.
  void SendTakeAll();

  // What was taken (MailRewards.cpp)

  // Applies one opened letter, of the kind `type`. `medal` is the new medal balance.
  void GetMailItemOne(int64_t mailindex, NetCommon::MatterType type, int64_t value, int64_t randomvalue,
                      const std::optional<BigInteger>& medal);
  void SettingMailPopUpCell();
  // Stays shut when there is nothing to sum up.
  void OpenMailPopUp();
  void CloseMailPopUp();

 private:
  // False when the letter has to stay in the list.
  bool Apply(const MailCellData& mail, int64_t value, int64_t randomvalue, const std::optional<BigInteger>& medal);

  std::vector<std::shared_ptr<MailCellData>> MailList;

  // Gathered until the popup has shown them.
  BigInteger MailPopup_Total_Dia;
  BigInteger MailPopup_Total_Medal;
  BigInteger MailPopup_Total_Brave;
  int MailPopup_Reward_Cnt = 0;
};
