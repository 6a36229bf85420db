#include <gmock/gmock.h>

#include "support/hooks.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  ztunit::test::HooksInstall();
  return RUN_ALL_TESTS();
}
