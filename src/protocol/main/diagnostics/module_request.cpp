#include "protocol/main/diagnostics/module_request.h"

#include "protocol/compat/network_tests.h"
#include "protocol/main/stated_reply.h"

namespace ztunit {

Result ModuleRequest::Exchange() {
  return Request::Exchange([this](const RequestArea& area, uint32_t& frameLength) {
    const auto value = static_cast<uint8_t>(header_);
    return header_ == ModuleHeader::IpTest ? unit_.FrameFinishNetworkTestXnetKEx(value, area, frameLength)
                                           : unit_.FrameFinishNetworkTestXnetK(value, area, frameLength);
  });
}

Result ModuleRequest::Fetch(ByteView& answer) {
  ZT_TRY(Exchange());
  return StatedReplyData(unit_, *this, answer);
}

Result ModuleRequest::Fetch(uint32_t* length, void* data) {
  ByteView answer;
  ZT_TRY(Fetch(answer));
  AnswerDeliver(answer, length, data);
  return Success;
}

}  // namespace ztunit
