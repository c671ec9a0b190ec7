#pragma once

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>

#include "engine/replay/InputReplay.h"

// A script the reader must refuse, and what its message must say.
struct RefusedScript {
  const char* text;
  const char* message;
};

inline void ExpectRefused(std::span<const RefusedScript> scripts) {
  for (const auto& c : scripts) {
    try {
      engine::InputReplay::parse(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << e.what() << " should say " << c.message;
    }
  }
}
