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

  Result HeaderSizeGet(CommandOffsets* offsets) const {
    return Call<ZtHeaderHeaderSizeGetEntry>(HeaderEntryHeaderSizeGet, offsets);
  }
  Result HmiHeaderSizeGet(CommandOffsets* offsets) const {
    return Call<ZtHeaderHmiHeaderSizeGetEntry>(HeaderEntryHmiHeaderSizeGet, offsets);
  }
  Result HeaderSizeGetConnectVn(CommandOffsets* offsets) const {
    return Call<ZtHeaderHeaderSizeGetConnectVnEntry>(HeaderEntryHeaderSizeGetConnectVn, offsets);
  }
  Result HeaderSizeGetVn(uint32_t* kindOffset) const {
    return Call<ZtHeaderHeaderSizeGetVnEntry>(HeaderEntryHeaderSizeGetVn, kindOffset);
  }
  Result HeaderSizeGet1(uint32_t& size) const {
    return SizeGet<ZtHeaderHeaderSizeGet1Entry>(HeaderEntryHeaderSizeGet1, size);
  }
  Result HeaderSizeGetVnYSend(uint32_t& size) const {
    return SizeGet<ZtHeaderHeaderSizeGetVnYSendEntry>(HeaderEntryHeaderSizeGetVnYSend, size);
  }

  [[nodiscard]] Result HeaderMake(const void* parameter) const {
    return Call<ZtHeaderHeaderMakeEntry>(HeaderEntryHeaderMake, parameter);
  }
  [[nodiscard]] Result HeaderMakeNetworkTest(const void* parameter) const {
    return Call<ZtHeaderHeaderMakeNetworkTestEntry>(HeaderEntryHeaderMakeNetworkTest, parameter);
  }
  [[nodiscard]] Result HeaderMakeNetworkTestXnetK(const void* parameter) const {
    return Call<ZtHeaderHeaderMakeNetworkTestXnetKEntry>(HeaderEntryHeaderMakeNetworkTestXnetK, parameter);
  }
  [[nodiscard]] Result HeaderMakeNetworkTestXnetKEx(const void* parameter) const {
    return Call<ZtHeaderHeaderMakeNetworkTestXnetKExEntry>(HeaderEntryHeaderMakeNetworkTestXnetKEx, parameter);
  }
  [[nodiscard]] Result HeaderMakeEthernetTest(const void* parameter) const {
    return Call<ZtHeaderHeaderMakeEthernetTestEntry>(HeaderEntryHeaderMakeEthernetTest, parameter);
  }
  [[nodiscard]] Result HeaderMakeCCLink(const void* parameter) const {
    return Call<ZtHeaderHeaderMakeCCLinkEntry>(HeaderEntryHeaderMakeCCLink, parameter);
  }
  [[nodiscard]] Result HeaderMakeGeneral(const void* parameter) const {
    return Call<ZtHeaderHeaderMakeGeneralEntry>(HeaderEntryHeaderMakeGeneral, parameter);
  }
  [[nodiscard]] Result HeaderMakeXnetKForSLMP(const void* parameter) const {
    return Call<ZtHeaderHeaderMakeXnetKForSLMPEntry>(HeaderEntryHeaderMakeXnetKForSLMP, parameter);
  }
  [[nodiscard]] Result HeaderMakeConnectVn(const void* parameter) const {
    return Call<ZtHeaderHeaderMakeConnectVnEntry>(HeaderEntryHeaderMakeConnectVn, parameter);
  }
  [[nodiscard]] Result HmiHeaderMake(const HeaderMakeParameter* parameter) const {
    return Call<ZtHeaderHmiHeaderMakeEntry>(HeaderEntryHmiHeaderMake, parameter);
  }
  void HeaderMake3(uint32_t network, uint32_t station, uint32_t moduleStation, uint32_t moduleIo, uint32_t option,
                   uint32_t length, uint8_t* frame) const {
    Run<ZtHeaderHeaderMake3Entry>(HeaderEntryHeaderMake3, network, station, moduleStation, moduleIo, option, length,
                                  frame);
  }
  void HeaderMakeVnYSend(uint8_t* frame, uint32_t length, uint32_t network, uint32_t station, uint32_t first,
                         uint32_t second) const {
    Run<ZtHeaderHeaderMakeVnYSendEntry>(HeaderEntryHeaderMakeVnYSend, frame, length, network, station, first, second);
  }
  [[nodiscard]] Result HeaderChangeDS(uint32_t station, uint8_t* frame) const {
    return Call<ZtHeaderHeaderChangeDSEntry>(HeaderEntryHeaderChangeDS, station, frame);
  }
  Result IPAddressSet(const OpenParameter* parameter) const {
    return Call<ZtHeaderIPAddressSetEntry>(HeaderEntryIPAddressSet, parameter);
  }

  Result FooterSizeGet1(uint32_t& size) const {
    return SizeGet<ZtHeaderFooterSizeGet1Entry>(HeaderEntryFooterSizeGet1, size);
  }
  [[nodiscard]] Result FooterMake(const FooterMakeParameter* parameter) const {
    return Call<ZtHeaderFooterMakeEntry>(HeaderEntryFooterMake, parameter);
  }
  void FooterMake1(uint8_t* frame, uint32_t length, uint8_t* footer) const {
    Run<ZtHeaderFooterMake1Entry>(HeaderEntryFooterMake1, frame, length, footer);
  }

  Result APFooterSizeInitialize() const {
    return Call<ZtHeaderAPFooterSizeInitializeEntry>(HeaderEntryAPFooterSizeInitialize);
  }
  Result APFooterSizeGet(uint32_t& size) const {
    return SizeGet<ZtHeaderAPFooterSizeGetEntry>(HeaderEntryAPFooterSizeGet, size);
  }
  [[nodiscard]] Result APFooterMake(const void* parameter) const {
    return Call<ZtHeaderAPFooterMakeEntry>(HeaderEntryAPFooterMake, parameter);
  }
  [[nodiscard]] Result APFooterAppend(const APFooterList* list) const {
    return Call<ZtHeaderAPFooterAppendEntry>(HeaderEntryAPFooterAppend, list);
  }
  Result CheckPacketCRC(const uint8_t* frame, uint32_t length, uint32_t dataLength) const {
    return Call<ZtHeaderCheckPacketCRCEntry>(HeaderEntryCheckPacketCRC, frame, length, dataLength);
  }
  Result DummyPacketMake(uint32_t mode, uint32_t commandOffset, uint8_t* frame, uint32_t* length,
                         uint8_t* packet) const {
    return Call<ZtHeaderDummyPacketMakeEntry>(HeaderEntryDummyPacketMake, mode, commandOffset, frame, length, packet);
  }
  Result SetHeaderData(uint32_t selector, uint8_t* key) const {
    return Call<ZtHeaderSetHeaderDataEntry>(HeaderEntrySetHeaderData, selector, key);
  }
};

}  // namespace ztunit
