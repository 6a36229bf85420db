#pragma once

#include <deque>
#include <functional>

#include "standins/common/call_log.h"
#include "standins/port/station.h"

namespace ztunit::standin {

// One message, or one failed receive. Besides the notation of Hex, a message may hold:
//   serial   the serial number of the last request       stale   another serial number
//   length   the u16 count of the bytes that follow      < ... >   a DLE frame: marks, doubling and sum are added
struct Delivery {
  Delivery(const char* text, uint32_t delay = 0) : Text(text), Delay(delay) {}
  Delivery(std::string text, uint32_t delay = 0) : Text(std::move(text)), Delay(delay) {}
  Delivery(Result failure, uint32_t delay = 0) : Failure(failure), Delay(delay) {}

  std::string Text;
  Result Failure = Success;
  uint32_t Delay;  // milliseconds that the receive takes
};

// The object of the PORT stand-in. What is sent goes to the station, unless an answer is scripted here. A send drops
// what has not been received; a receive with nothing to deliver lets the time-out pass.
class PortStandin {
 public:
  // Each of the two queues the handling of one send.
  void AnswerWith(std::vector<Delivery> deliveries) { answers_.emplace_back(std::move(deliveries)); }
  void AnswerAsUsual() { answers_.emplace_back(); }
  // For receives that no send precedes.
  void Deliver(const Delivery& delivery);

  ByteView LastSent() const { return lastSent_; }

  // "DataSend 5a 00 00 ff", "TimeOutChange 330", "Open 9600" (the baud rate), "DataReceive 1996" (the room). On a
  // serial line a run of receives is the one line "DataReceive".
  CallLog Calls;
  Station Peer;

  // May change each frame of the station as it goes on the wire.
  std::function<void(ByteVector&)> Tamper;
  // Told of the milliseconds that pass in a receive.
  std::function<void(uint32_t)> Wait;
  uint32_t ReceiveLimit = UINT32_MAX;  // bytes per receive

  uint32_t TimeOut = 0;
  uint32_t BaudRate = 0;
  uint32_t ModemStatus = 0x30;
  uint32_t RetryCount = 0;
  uint8_t SequenceStep = 1;  // what a password release adds to the link's sequence byte
  std::vector<IpAddress> OwnAddresses = {HostAddress};
  ByteVector OpenRecord;  // the OpenParameter of the last Open
  std::string HostName;

  // For the module's entries.
  Result Open(const void* parameter);
  Result Send(const char* entry, ByteView frame);
  Result Receive(const char* entry, uint8_t* buffer, uint32_t& length);

 private:
  struct Message {
    ByteVector Bytes;
    Result Failure = Success;
    uint32_t Delay = 0;
  };

  std::deque<std::optional<std::vector<Delivery>>> answers_;
  std::deque<Message> inbox_;
  ByteVector lastSent_;
  uint32_t bufferSize_ = 0;
};

}  // namespace ztunit::standin
