#pragma once

#include "tests/engine/support/AssetOverlay.h"

// Templates of a test's own, found before the shipped ones while it lives.
using AssetOverlay = enginetest::AssetOverlay;
