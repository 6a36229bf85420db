// The frames that the HEADER stand-in writes and the station reads:
//
//   envelope      start (10 02, or on Ethernet series, flags, sequence), form, network, station, u16 module I/O,
//                 module station, zeros up to the medium's size, u16 length of all that follows up to the footer
//   relay head    request: kind 00 02 00; reply: kind|80 00 04 00, u16 end code. Compatible frames have none.
//   command area
//   footer        10 03 and two characters of the sum, on the media that start with 10 02
#pragma once

#include <cstdint>

namespace ztunit::standin {

enum class Medium : uint8_t {
  Serial,       // a stream of DLE frames
  Usb,          // one DLE frame per message, nothing doubled
  Ethernet,     // one bare frame per message
  HmiEthernet,  // one DLE frame per message
  Board,        // one bare frame per message, with the serial link's header records
};

// Which HEADER entry wrote a frame.
enum class Form : uint8_t { Plain, NetworkTest, EthernetTest, CCLink, General, XnetK, XnetKEx, Slmp, Hmi, VnYSend };
constexpr uint8_t CompatFormFlag = 0x80;  // set in the form of a frame without a relay head

constexpr uint8_t Dle = 0x10, Stx = 0x02, Etx = 0x03;
constexpr uint8_t ReplyFlag = 0x80, NoReplyFlag = 0x20;
constexpr uint32_t RequestRelaySize = 4, ReplyRelaySize = 6, CommandHeadSize = 6;

// The HEADER and PORT stand-ins cannot tell from the calls which link they serve, so both are told.
struct Link {
  Medium Over = Medium::Ethernet;
  bool Compat = false;             // commands are those of the compatible layer
  bool AccessFooter = false;       // the target is a VF controller
  bool CompatHead = false;         // a reply's relay head is that of a compatible reply: main|80, sub, serial, end code
  uint32_t EthernetEnvelope = 21;  // the size of the envelope on Ethernet, at least 11

  constexpr bool HasFooter() const { return Over != Medium::Ethernet && Over != Medium::Board; }
  constexpr bool Doubles() const { return Over == Medium::Serial || Over == Medium::HmiEthernet; }
  constexpr uint32_t FormOffset() const { return Over == Medium::Ethernet ? 3 : 2; }
  constexpr uint32_t EnvelopeSize() const {
    return Over == Medium::Ethernet      ? EthernetEnvelope
           : Over == Medium::HmiEthernet ? 28
           : Over == Medium::Board       ? 32
                                         : 10;
  }
};

// Flags, kind, user name, semaphore and password as the unit gives them, then a u16 sum. A reply has only the sum.
constexpr uint32_t AccessFooterSize = 48;

}  // namespace ztunit::standin
