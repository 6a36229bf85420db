// The connection, the PORT module, identification, discovery and relayed messages.
#include "support/calls/notation.h"

namespace ztunit::test::calls {
namespace {

// A frame that the link's far end understands: the last one once more, less the prefix that Ethernet links add.
Result FrameRepeat(Rig& rig, int32_t room) {
  const ByteView sent = rig.Port().LastSent();
  const bool prefixed = rig.Station().Serves.Over == Medium::Ethernet;
  const ByteView frame = standin::Fields(sent).Skip(prefixed ? 3 : 0).Rest();
  return DataSendReceive(rig.Unit, frame.size(), Copy(frame), Held(room), Room(room));
}

Result FrameSend(Rig& rig) { return DataSend(rig.Unit, rig.Port().LastSent().size(), Copy(rig.Port().LastSent())); }

Room StatusRecord(Rig& rig) { return Room(offsetof(OpenStatusRecord, EntryCount) + rig.Cpu().PointTable.size()); }

}  // namespace

Calls ConnectionCalls() {
  return {
      CALL_AFTER(Close(rig.Unit), Open, &rig.Parameter),
      CALL(Close),
      CALL(Connect),
      CALL(Disconnect),
      CALL(ConnectCom),
      CALL(DisconnectCom),
      CALL(SetDType, 1),
      CALL(RequestCancel, 0),
      CALL(StatusRead, Out()),
      CALL(BaudrateStatusRead, Out(), Out()),
      CALL(WaitingCountWrite, 10),

      {"DataSend", FrameSend},
      CALL_AFTER(FrameSend(rig), DataReceive, Held(100), Room(100)),
      {"DataSendReceive", [](Rig& rig) { return FrameRepeat(rig, 400); }},
      CALL(PortStatusRead, Out()),
      CALL(RetryCountRead, Out()),
      CALL(RetryCountWrite, 2),
      CALL(CallBackRegist, 1),
      CALL(PollingReceive, 1),
      CALL(PollingResultClear),
      CALL(PollingReceiveResultGet, 1, 2, 3, 4),

      CALL(OpenInitial, Out(), ZtOpenInitialFull),
      CALL(OpenInitial, Out(), ZtOpenInitialQuick),
      CALL(OpenInitial, Out(), ZtOpenInitialWorkDevicesOnly),
      CALL(OpenStatusRead, StatusRecord(rig)),
      CALL(OpenStatusWrite, Out()),
      CALL(Confirmation, 0, Out(), Room(ZtModelNameSize)),
      CALL(Confirmation2, 1, Out(), Out(), Room(2 * 255), Room(ZtModelNameSize)),

      CALL_AFTER(Close(rig.Unit), CpuListSearchOnEther, &rig.Parameter, 1000, Out(), Freed()),
      CALL_AFTER(Close(rig.Unit), DirectConnectionConfirmationVnHKE, &rig.Parameter, Out(), Room(4), Room(4)),
      CALL(SetCompulsionReconnectVnHKE),

      CALL(MotionDataSendReceive, 16, Data(16), Held(100), Room(100)),
      CALL(GeneralControllerDataSendReceive, 16, Data(16), Held(100), Room(100)),
      CALL(GeneralControllerDataSendReceive2, 16, Data(16), Held(100), Room(100)),
      CALL(SetRequestType, 0x0E, 0x02),
      CALL(SetApplicationType, 1, 2),
      CALL(SLMPDataSendReceive, 0, 16, Data(16), Held(1), Room(FrameRoom)),
      CALL(SLMPDataSendReceive, 1, 16, Data(16), Held(0), nullptr),
      CALL(SLMPRelayDataSendReceive, 1, 7, "10.0.1.2", 9, 16, Data(16), Held(1), Room(FrameRoom)),
      UNSERVED(GeneralControllerBroadCastConnect),
      UNSERVED(GeneralControllerBroadCastDisconnect),
  };
}

}  // namespace ztunit::test::calls
