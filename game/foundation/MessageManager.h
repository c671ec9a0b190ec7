#pragma once

#include <string>

#include "game/foundation/HandlerList.h"
#include "game/foundation/SingletonBase.h"

// The bus between parts of the game that do not know each other: tips for the
// player and changes of the stone balance. Publishing is synchronous; a notice
// published while nobody listens is lost. Publishers test the list for emptiness
// and build the message only when someone listens.
class MessageManager : public SingletonBase<MessageManager> {
 public:
  class TipsMessage {
   public:
    std::string StrTips;
  };

  class InputKeyMessage {
   public:
    bool State = false;
  };

  using InputKeyMessageHandler = HandlerList<const InputKeyMessage&>;
  using TipsMessageHandler = HandlerList<const TipsMessage&>;
  using UpdateCurrencyMessageHandler = HandlerList<>;

  // Key input has neither a publisher nor a subscriber in the game.
  InputKeyMessageHandler OnInputKeyMessageSent;
  TipsMessageHandler OnTipsMessageHandler;
  // Carries nothing: a receiver re-reads the balance itself.
  UpdateCurrencyMessageHandler OnUpdateCurrencyMessageHandler;
};
