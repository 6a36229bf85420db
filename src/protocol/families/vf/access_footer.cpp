#include "protocol/families/vf/access_footer.h"

#include <algorithm>

#include "protocol/finishing.h"
#include "protocol/main/main_unit.h"
#include "protocol/models.h"
#include "protocol/request.h"
#include "protocol/transfer.h"
#include "ztunit/vf.h"

namespace ztunit {
namespace {

// The bits of ApFooterFlags that say which of the footer's values count.
enum Announced : uint8_t { UserName = 0x08, Semaphore = 0x10, Password = 0x20 };

constexpr uint8_t PaddedKind = 0x80;

void Announce(MainUnit& unit, Announced value, bool counts) {
  uint8_t& flags = unit.AccessFooter.ApFooterFlags;
  flags = counts ? flags | value : flags & ~value;
}

Result AccessModeCheck(uint32_t mode) { return mode == 0 || mode == 0x8000 ? Success : UNIT_E_MODE; }

Result APFooterBuild(MainUnit& unit, const RequestArea& area) {
  StoreU16(unit.FrameBuffer, area.FrameCommandOffset + field::Extension, area.FrameDataLength - field::Extension);

  const AccessFooterState& state = unit.AccessFooter;
  APFooterParameter parameter{unit.FrameBuffer.data(),
                              area.FrameCommandOffset,
                              area.FrameDataLength,
                              state.ApFooterFlags,
                              state.ApFooterKind,
                              {},
                              {},
                              {}};
  Writer(parameter.UserName).Put(state.ApFooterData);
  Writer(parameter.Semaphore).Put(state.FileWriteSemaphore);
  Writer(parameter.Password).Put(state.CpuAccessPassword);
  // What the module leaves unwritten behind the data is never the footer of the request before.
  std::fill(unit.FrameBuffer.begin() + area.End(), unit.FrameBuffer.end(), 0);
  return unit.HeaderProxy.APFooterMake(&parameter);
}

}  // namespace

Result FrameEncloseVF(MainUnit& unit, RequestArea& area) {
  uint32_t kindOffset = 0;
  ZT_TRY(KindOffsetGet(unit, kindOffset));
  const uint32_t padding = area.FrameDataLength % 2;
  uint32_t size = 0;
  ZT_TRY(unit.HeaderProxy.APFooterSizeGet(size));
  if (!Holds(unit.FrameBuffer, area.End(), uint64_t{padding} + size + area.FrameFooterSize)) return UNIT_E_SIZE;

  if (padding != 0) {
    unit.FrameBuffer[area.End()] = 0;
    area.FrameDataLength += padding;
    // The mark stays, also in the footers of later requests that need no padding.
    unit.AccessFooter.ApFooterKind = PaddedKind;
  }
  ZT_TRY(unit.HeaderMakeCall(area.FrameDataLength, HeaderKindTake(unit, area.FrameCommandOffset)));
  SerialStamp(unit, area.FrameCommandOffset);
  EchoNote(unit, area.FrameCommandOffset, kindOffset);
  ZT_TRY(APFooterBuild(unit, area));

  // What counts is the size of the footer that has been written.
  ZT_TRY(unit.HeaderProxy.APFooterSizeGet(size));
  if (!Holds(unit.FrameBuffer, area.End(), size)) return UNIT_E_SIZE;
  area.FrameDataLength += size;
  return Success;
}

Result APFooterCheck(MainUnit& unit) {
  CommandOffsets offsets{};
  uint32_t kindOffset = 0;
  ZT_TRY(unit.HeaderProxy.HeaderSizeGet(&offsets));
  ZT_TRY(KindOffsetGet(unit, kindOffset));

  // The word in front of the header kind counts the bytes from there to the end of the footer.
  Reader reply(ByteView(unit.FrameBuffer).first(unit.ReplyEnd));
  const uint32_t dataLength = reply.At(offsets.Reply).Skip(field::Extension).U16() + field::Extension;
  const uint32_t length = reply.At(kindOffset - sizeof(uint16_t)).U16() + kindOffset;
  ZT_TRY(reply.Check());
  if (length > unit.ReplyEnd || offsets.Reply + dataLength > length) return UNIT_E_REPLY_INVALID;

  ZT_TRY(unit.HeaderProxy.CheckPacketCRC(unit.FrameBuffer.data(), length, dataLength));
  // The entries of an encrypted session are still to be read.
  if (!unit.Session.CpuIdentity.IsEncrypted()) unit.ReplyEnd = offsets.Reply + dataLength;
  return Success;
}

Result OpenVF(MainUnit& unit) {
  uint32_t size = 0;
  ZT_TRY(unit.HeaderProxy.APFooterSizeGet(size));
  unit.Limits.Reserve({.Bytes = size,
                       .Words = DivideUp(size, 2),
                       .RandomPoints = DivideUp(size, 10),
                       .Dwords = DivideUp(size, 4),
                       .FileInfos = DivideUp(size, 64),
                       .ProgramInfos = DivideUp(size, 22)});
  return Success;
}

AccessFooterPause::AccessFooterPause(MainUnit& unit, uint16_t modelCode)
    : Restore(unit.AccessFooter.ApFooterFlags, model::IsVF(modelCode) ? unit.AccessFooter.ApFooterFlags : 0) {}

Result LoginUserNameSetVF(MainUnit& unit, const char* name, uint32_t enable) {
  const ByteSpan field = unit.AccessFooter.ApFooterData;
  Writer(field).Field(BytesOf(TextOf(name, field.size())), field.size());
  Announce(unit, UserName, enable == 1);
  return Success;
}

Result FileWriteSemaphoreSetVF(MainUnit& unit, const uint8_t* semaphore, uint32_t enable) {
  std::copy_n(semaphore, VF_SEMAPHORE_SIZE, unit.AccessFooter.FileWriteSemaphore.begin());
  Announce(unit, Semaphore, enable == 1);
  return Completed(unit, Success);
}

Result FileWriteSemaphoreStartVF(MainUnit& unit, uint32_t mode, uint8_t* semaphore) {
  ZT_TRY(AccessModeCheck(mode));
  Request request(unit, command::FileWriteSemaphoreStart);
  request.U16(mode);
  ZT_TRY(request.Exchange());
  ZT_TRY(request.Reply().CopyTo({semaphore, VF_SEMAPHORE_SIZE}));
  return FileWriteSemaphoreSetVF(unit, semaphore, 1);
}

Result FileWriteSemaphoreEndVF(MainUnit& unit) {
  constexpr uint8_t None[VF_SEMAPHORE_SIZE] = {};
  ZT_TRY(Request(unit, command::FileWriteSemaphoreEnd).Exchange());
  return FileWriteSemaphoreSetVF(unit, None, 0);
}

Result CPUAccessPasswordSetVF(MainUnit& unit, const uint8_t* password, uint32_t enable) {
  std::copy_n(password, VF_PASSWORD_SIZE, unit.AccessFooter.CpuAccessPassword.begin());
  Announce(unit, Password, enable == 1);
  return Completed(unit, Success);
}

Result CPUAccessPasswordRegistVF(MainUnit& unit, const uint8_t* password, uint32_t mode) {
  ZT_TRY(AccessModeCheck(mode));
  Request request(unit, command::CpuAccessPasswordRegist);
  request.U16(mode).Bytes({password, VF_PASSWORD_SIZE});
  ZT_TRY(request.Exchange());
  return CPUAccessPasswordSetVF(unit, password, 1);
}

Result CPUAccessPasswordReadVF(MainUnit& unit, uint32_t* status, uint8_t* password) {
  constexpr uint16_t Registered = 1;
  Request request(unit, command::CpuAccessPasswordRead);
  ZT_TRY(request.Exchange());
  uint16_t word = 0;
  ZT_TRY(request.Reply().Read(word, unit.AccessFooter.CpuAccessPassword));
  *status = word;
  std::copy_n(unit.AccessFooter.CpuAccessPassword.begin(), VF_PASSWORD_SIZE, password);
  if (word & Registered) Announce(unit, Password, true);
  return Completed(unit, Success);
}

}  // namespace ztunit
