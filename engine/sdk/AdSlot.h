#pragma once

#include <string>

namespace engine {

// One placement to load a rewarded video for, put together with AdSlot::Builder.
struct AdSlot {
  enum class Orientation { Vertical, Horizontal };
  // The mediation's own settings of the slot.
  struct MediationSlot {
    bool muted = false;
    float volume = 1.0f;
  };

  std::string codeId;  // the slot id at the network
  std::string userId;  // who watches, for the reward's server-side check
  Orientation orientation = Orientation::Vertical;
  MediationSlot mediation;

  class Builder;
};

class AdSlot::Builder {
 public:
  Builder& codeId(std::string id) {
    slot_.codeId = std::move(id);
    return *this;
  }
  Builder& userId(std::string id) {
    slot_.userId = std::move(id);
    return *this;
  }
  Builder& orientation(Orientation orientation) {
    slot_.orientation = orientation;
    return *this;
  }
  Builder& mediationSlot(MediationSlot mediation) {
    slot_.mediation = mediation;
    return *this;
  }
  AdSlot build() const { return slot_; }

 private:
  AdSlot slot_;
};

}  // namespace engine
