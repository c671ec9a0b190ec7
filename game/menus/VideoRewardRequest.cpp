/*
 * Shares one flag between an offer and its pending callbacks; Withdraw clears and drops it, so a
 * later Request starts a fresh one and cannot reopen old callbacks.
 */
#include "game/menus/VideoRewardRequest.h"

#include <utility>

#include "game/flow/SenceManger.h"

void VideoRewardRequest::Request(std::function<void()> reward) {
  if (!_open)
    _open = std::make_shared<bool>(true);
  std::shared_ptr<bool> open = _open;
  SenceManger::Instance().LoadRewardAd([open, reward = std::move(reward)] {
    if (*open)
      reward();
  });
}

void VideoRewardRequest::Withdraw() {
  if (_open)
    *_open = false;
  _open.reset();
}
