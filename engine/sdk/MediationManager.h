#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Json;

// The mediation's bidding figures of one loaded video: which network showed it at
// what eCPM, the best bid, every bid of the multi-bidding round, the cached ads
// and how each network's load went. This stand-in takes them from the setting
// "ads.bidding"; a part the setting leaves out is absent.
class MediationManager {
 public:
  struct Ecpm {
    std::string sdkName;
    std::string customSdkName;
    std::string ecpm;  // in cents per thousand views, as the networks report it
    int reqBiddingType = 0;
    std::string errorMsg;
    std::string requestId;
  };
  struct AdLoadInfo {
    std::string adnName;
    std::string adType;
    int errCode = 0;
    std::string errMsg;
  };

  static MediationManager fromSettings();
  static MediationManager fromJson(const Json& bidding);

  const std::optional<Ecpm>& getShowEcpm() const { return showEcpm_; }
  const std::optional<Ecpm>& getBestEcpm() const { return bestEcpm_; }
  const std::optional<std::vector<Ecpm>>& getMultiBiddingEcpm() const { return multiBidding_; }
  const std::optional<std::vector<Ecpm>>& getCacheList() const { return cacheList_; }
  const std::optional<std::vector<AdLoadInfo>>& getAdLoadInfo() const { return adLoadInfo_; }

 private:
  std::optional<Ecpm> showEcpm_;
  std::optional<Ecpm> bestEcpm_;
  std::optional<std::vector<Ecpm>> multiBidding_;
  std::optional<std::vector<Ecpm>> cacheList_;
  std::optional<std::vector<AdLoadInfo>> adLoadInfo_;
};

}  // namespace engine
