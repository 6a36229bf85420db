#pragma once

#include "modules/module_proxy.h"
#include "ztunit/siblings.h"

namespace ztunit {

// Writes and sizes the headers and footers of frames. A `parameter` is the record of the calling link.
//
// The entries marked [[nodiscard]] write a part of a frame. One that fails, or that the module lacks, has written
// nothing, and a frame whose header or footer is left as zeros, or as the last request had it, must not go out: the
// finisher answers the entry's result and sends nothing.
class HeaderModule : public ModuleProxy<ZTHeaderModuleProxy, HeaderEntry> {
 public:
  using ModuleProxy::ModuleProxy;

  Result HeaderSizeGet(CommandOffsets* offsets) const { return Call(HeaderEntryHeaderSizeGet, offsets); }
  Result HmiHeaderSizeGet(CommandOffsets* offsets) const { return Call(HeaderEntryHmiHeaderSizeGet, offsets); }
  Result HeaderSizeGetConnectVn(CommandOffsets* offsets) const {
    return Call(HeaderEntryHeaderSizeGetConnectVn, offsets);
  }
  Result HeaderSizeGetVn(uint32_t* kindOffset) const { return Call(HeaderEntryHeaderSizeGetVn, kindOffset); }
  Result HeaderSizeGet1(uint32_t& size) const { return SizeGet(HeaderEntryHeaderSizeGet1, size); }
  Result HeaderSizeGetVnYSend(uint32_t& size) const { return SizeGet(HeaderEntryHeaderSizeGetVnYSend, size); }

  [[nodiscard]] Result HeaderMake(const void* parameter) const { return Call(HeaderEntryHeaderMake, parameter); }
  [[nodiscard]] Result HeaderMakeNetworkTest(const void* parameter) const {
    return Call(HeaderEntryHeaderMakeNetworkTest, parameter);
  }
  [[nodiscard]] Result HeaderMakeNetworkTestXnetK(const void* parameter) const {
    return Call(HeaderEntryHeaderMakeNetworkTestXnetK, parameter);
  }
  [[nodiscard]] Result HeaderMakeNetworkTestXnetKEx(const void* parameter) const {
    return Call(HeaderEntryHeaderMakeNetworkTestXnetKEx, parameter);
  }
  [[nodiscard]] Result HeaderMakeEthernetTest(const void* parameter) const {
    return Call(HeaderEntryHeaderMakeEthernetTest, parameter);
  }
  [[nodiscard]] Result HeaderMakeCCLink(const void* parameter) const {
    return Call(HeaderEntryHeaderMakeCCLink, parameter);
  }
  [[nodiscard]] Result HeaderMakeGeneral(const void* parameter) const {
    return Call(HeaderEntryHeaderMakeGeneral, parameter);
  }
  [[nodiscard]] Result HeaderMakeXnetKForSLMP(const void* parameter) const {
    return Call(HeaderEntryHeaderMakeXnetKForSLMP, parameter);
  }
  [[nodiscard]] Result HeaderMakeConnectVn(const void* parameter) const {
    return Call(HeaderEntryHeaderMakeConnectVn, parameter);
  }
  [[nodiscard]] Result HmiHeaderMake(const HeaderMakeParameter* parameter) const {
    return Call(HeaderEntryHmiHeaderMake, parameter);
  }
  void HeaderMake3(uint32_t network, uint32_t station, uint32_t moduleStation, uint32_t moduleIo, uint32_t option,
                   uint32_t length, uint8_t* frame) const {
    Run(HeaderEntryHeaderMake3, network, station, moduleStation, moduleIo, option, length, frame);
  }
  void HeaderMakeVnYSend(uint8_t* frame, uint32_t length, uint32_t network, uint32_t station, uint32_t first,
                         uint32_t second) const {
    Run(HeaderEntryHeaderMakeVnYSend, frame, length, network, station, first, second);
  }
  [[nodiscard]] Result HeaderChangeDS(uint32_t station, uint8_t* frame) const {
    return Call(HeaderEntryHeaderChangeDS, station, frame);
  }
  Result IPAddressSet(const OpenParameter* parameter) const { return Call(HeaderEntryIPAddressSet, parameter); }

  Result FooterSizeGet1(uint32_t& size) const { return SizeGet(HeaderEntryFooterSizeGet1, size); }
  [[nodiscard]] Result FooterMake(const FooterMakeParameter* parameter) const {
    return Call(HeaderEntryFooterMake, parameter);
  }
  void FooterMake1(uint8_t* frame, uint32_t length, uint8_t* footer) const {
    Run(HeaderEntryFooterMake1, frame, length, footer);
  }

  Result APFooterSizeInitialize() const { return Call(HeaderEntryAPFooterSizeInitialize); }
  Result APFooterSizeGet(uint32_t& size) const { return SizeGet(HeaderEntryAPFooterSizeGet, size); }
  [[nodiscard]] Result APFooterMake(const void* parameter) const { return Call(HeaderEntryAPFooterMake, parameter); }
  [[nodiscard]] Result APFooterAppend(const void* list) const { return Call(HeaderEntryAPFooterAppend, list); }
  Result CheckPacketCRC(const uint8_t* frame, uint32_t length, uint32_t dataLength) const {
    return Call(HeaderEntryCheckPacketCRC, frame, length, dataLength);
  }
  Result DummyPacketMake(uint32_t mode, uint32_t commandOffset, uint8_t* frame, uint32_t* length, void* packet) const {
    return Call(HeaderEntryDummyPacketMake, mode, commandOffset, frame, length, packet);
  }
  Result SetHeaderData(uint32_t selector, void* key) const { return Call(HeaderEntrySetHeaderData, selector, key); }
};

}  // namespace ztunit
