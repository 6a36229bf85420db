#include "standins/port/port_standin.h"

#include <algorithm>
#include <utility>

#include "standins/common/hex.h"
#include "standins/port/frames.h"
#include "ztunit/siblings.h"

namespace ztunit::standin {
namespace {

// The bytes of a scripted message from word `at` up to its end or that of the DLE frame it stands in.
ByteVector Compose(const std::vector<std::string>& words, size_t& at, const Link& link, uint16_t serial) {
  Answer bytes;
  while (at < words.size()) {
    const std::string& word = words[at++];
    if (word == ">") break;
    if (word == "length") {
      const ByteVector rest = Compose(words, at, link, serial);
      return bytes.U16(rest.size()).Bytes(rest).Data;
    }
    if (word == "<") {
      bytes.Bytes(DleWrap(Compose(words, at, link, serial), link.Over != Medium::Usb));
    } else if (word == "serial" || word == "stale") {
      bytes.U16(word == "serial" ? serial : serial + 0x100);
    } else {
      bytes.Bytes(Hex(word));
    }
  }
  return bytes.Data;
}

bool IsAcknowledgement(ByteView frame) { return frame.size() == 3 && frame[0] == 0xD1; }

}  // namespace

void PortStandin::Deliver(const Delivery& delivery) {
  const uint16_t serial = RequestRead(Peer.Serves, lastSent_).Request.Serial;
  size_t at = 0;
  inbox_.push_back({Compose(Tokens(delivery.Text), at, Peer.Serves, serial), delivery.Failure, delivery.Delay});
}

Result PortStandin::Open(const void* parameter) {
  const auto& record = *static_cast<const OpenParameter*>(parameter);
  ZT_TRY(Calls.Record("Open", {record.BaudRate}));
  OpenRecord.assign(RecordBytes(record).begin(), RecordBytes(record).end());
  HostName = record.HostName ? record.HostName : "";
  BaudRate = record.BaudRate;
  TimeOut = record.TimeOut;
  bufferSize_ = record.BufferSize;
  return Success;
}

Result PortStandin::Send(const char* entry, ByteView frame) {
  ZT_TRY(Calls.Record(entry, {}, Calls.Enabled ? ToHex(frame) : ""));
  if (IsAcknowledgement(frame)) return Success;
  inbox_.clear();
  lastSent_.assign(frame.begin(), frame.end());

  std::optional<std::vector<Delivery>> scripted;
  if (!answers_.empty()) {
    scripted = std::move(answers_.front());
    answers_.pop_front();
  }
  if (scripted) {
    for (const Delivery& delivery : *scripted) Deliver(delivery);
  } else if (std::optional<ByteVector> reply = Peer.Receive(frame, TimeOut)) {
    if (Tamper) Tamper(*reply);
    inbox_.push_back({std::move(*reply)});
  }
  return Success;
}

Result PortStandin::Receive(const char* entry, uint8_t* buffer, uint32_t& length) {
  const bool stream = Peer.Serves.Over == Medium::Serial;
  ZT_TRY(stream ? Calls.RecordRun(entry) : Calls.Record(entry, {length}));
  if (inbox_.empty()) inbox_.push_back({.Bytes = {}, .Failure = UNIT_E_LINE_TIMEOUT, .Delay = TimeOut});

  // This room asks for all that has arrived, and the module cannot hold more than its buffer.
  if (length == UINT32_MAX) length = bufferSize_;
  Message& message = inbox_.front();
  if (Wait) Wait(std::exchange(message.Delay, 0));
  const Result result = message.Failure;
  length = std::min<size_t>({length, ReceiveLimit, message.Bytes.size()});
  std::copy_n(message.Bytes.begin(), length, buffer);
  message.Bytes.erase(message.Bytes.begin(), message.Bytes.begin() + length);
  if (message.Bytes.empty()) inbox_.pop_front();
  return result;
}

}  // namespace ztunit::standin
