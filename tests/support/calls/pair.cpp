// The operations on a redundant pair.
#include "support/calls/notation.h"

namespace ztunit::test::calls {

Calls PairCalls() {
  return {
      CALL(RedundantAttributeSet, 1, 0),
      CALL(RedundantAttributeSet2, 0, 1, 3),
      CALL(CommunicationResultRead, Out(), Out()),
      CALL(TransientPathChange, 977),
      CALL(TransientPathInformationRefresh, 1),
      CALL(TransientPathInformationSet, TransientPathRecord{}),
      CALL(TransientPathInformationGet, Out()),
      CALL(TransientPathInformationXnetPGet, Room(ZT_TRANSIENT_PATH_MAX * sizeof(TransientPathXnetP)), Out()),
      CALL(TransientPathInformationEthernetGet, Room(ZT_TRANSIENT_PATH_MAX * sizeof(TransientPathEthernet)), Out()),
      CALL(SystemChange, 1, 2, 128),
      CALL(SystemChangeResultRead, Out(), Out()),
      CALL(RedundantDriveCopy),
      CALL(RedundantDriveCopyResultRead, Out(), Out(), Out()),
  };
}

}  // namespace ztunit::test::calls
