#pragma once

#include <functional>
#include <memory>

// The rewarded video that one open offer of a panel asked for. The relay keeps a
// request pending until some later video completes; once the offer is withdrawn
// (the panel closed or gone) that video pays nothing here, so it can neither
// revive an ended run nor double a total that was already paid.
class VideoRewardRequest {
 public:
  VideoRewardRequest() = default;
  ~VideoRewardRequest() { Withdraw(); }
  VideoRewardRequest(const VideoRewardRequest&) = delete;
  VideoRewardRequest& operator=(const VideoRewardRequest&) = delete;

  // Stores `reward` with the relay and asks for a video; the reward runs only while
  // the offer stays open.
  void Request(std::function<void()> reward);
  void Withdraw();

 private:
  std::shared_ptr<bool> _open;
};
