#include <gtest/gtest.h>

#include "game/menus/VideoRewardRequest.h"
#include "tests/game/support/RunEndFixture.h"

using VideoOffer = RunEndFixture;

TEST_F(VideoOffer, AWithdrawnOfferPaysNothingEvenWhileItsOwnerLives) {
  int rewards = 0;
  VideoRewardRequest offer;
  offer.Request([&] { ++rewards; });
  EXPECT_EQ(front->requests, 1);
  completeVideo();
  EXPECT_EQ(rewards, 1);

  offer.Request([&] { ++rewards; });
  offer.Withdraw();
  int balance = money();
  completeVideo();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(money(), balance);  // the withdrawn video is not turned into another grant

  // A new request after a withdrawal is a new offer.
  offer.Request([&] { ++rewards; });
  completeVideo();
  EXPECT_EQ(rewards, 2);
}

TEST_F(VideoOffer, AnOfferGoneWithItsOwnerPaysNothing) {
  int rewards = 0;
  {
    VideoRewardRequest offer;
    offer.Request([&] { ++rewards; });
  }
  completeVideo();
  EXPECT_EQ(rewards, 0);
}
