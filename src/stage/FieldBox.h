// The reward box that turns up on the field. A tap asks the server what it holds, or now and then offers a video.
#pragma once

#include "data/GameTypes.h"
#include "engine/scene/Component.h"

namespace engine {
class Skeleton;
}

class FieldBox : public engine::Component {
 public:
  // Opens and throws its reward, which the player has been paid already.
  void ResponsePacket(GoodsType type);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnLateStep() override;

  void OnClickBox();
  void ShowADV();
  void CloseBoxAndPopup();
  void KeepOverField();
  void ThrowDrop(GoodsType type);
  void Open(int coins, float lingering);
  void Hide();
  static void CoinSound(int count);

  Ref<engine::Skeleton> Ani;
  bool IsClick = false;
};
