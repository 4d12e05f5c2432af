/*
 * Builds cards from layouts and gives each a Modal, which captures the back key while the card
 * exists. A notice goes away on back or on either button. The video's card is destroyed by its own
 * coroutine when the time is up.
 */
#include "engine/platform/ServiceCard.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/assets/Layouts.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Widgets.h"

namespace engine::ServiceCard {
namespace {

// Keeps the back key from the game for as long as its card exists.
class Modal : public Component {
 public:
  explicit Modal(bool closable) : m_Closable(closable) {}

  void Close() {
    // A card that is not closable still swallows the key, as Input has removed the press by now.
    if (m_Closable) Owner().Destroy();
  }

 private:
  void OnEnable() override { Input::CaptureBack({this, &Modal::Close}); }

  bool m_Closable;
};

}  // namespace

void ShowNotice(std::string_view title, std::string_view text) {
  Object& card = Layouts::Instantiate("Service/Service_Notice");
  card.Add<Modal>(true);
  card.Find<Label>("Title_Label")->Text(std::string(title));
  card.Find<Label>("Text_Label")->Text(std::string(text));
  for (const char* button : {"Ok_Btn", "Close_Btn"}) {
    Listener::Of(card.Find(button)).OnClick = [&card](Object&) { card.Destroy(); };
  }
}

Task ShowVideo(int seconds) {
  const Ref<Object> card = Layouts::Instantiate("Service/Service_Video");
  card->Persistent = true;
  card->Add<Modal>(false);
  const auto length = static_cast<float>(seconds);
  // Real time, because RewardedVideo sets the time scale to 0 meanwhile.
  for (float shown = 0; shown < length; shown += Time::RealDelta()) {
    card->Find<Sprite>("Progress")->Fill = shown / length;
    // Rounded up, so with 0.5 seconds left it shows 1, and never 0.
    card->Find<Label>("Seconds_Label")->Text(ToText(CeilToInt(length - shown)));
    co_await NextFrame();
  }
  card->Destroy();
}

}  // namespace engine::ServiceCard
