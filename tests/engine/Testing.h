#pragma once

// Precompiled for the tests of this folder.

#include "engine/Standard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
