// The main layer's state, by concern.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "protocol/limits.h"

namespace ztunit {

// What the controller says it can do, read by OpenInitial.
struct Capabilities {
  uint16_t SupportFunction1 = 0;
  uint16_t SupportFunction2 = 0;
  uint16_t SupportFunction3 = 0;
  uint16_t SupportFunction4 = 0;
  uint32_t SupportFunction5 = 0;
  uint8_t RandomReadMode = 0;
  uint32_t MonitorPointMax = 480;
  uint32_t SystemConstructionParam = 0;
  uint32_t UnitInformationParam = 0;

  bool OffersUserAuthentication() const { return SupportFunction2 & 0x10; }

  // Writes during RUN.
  bool StagesPrograms() const { return SupportFunction1 & 0x4000; }
  bool ReplacesAnyProgram() const { return SupportFunction3 & 0x1; }
  bool TakesStepSignals() const { return SupportFunction3 & 0x80; }
  bool TakesBlockSignals() const { return SupportFunction3 & 0x100; }
  bool TakesProgramSignals() const { return SupportFunction3 & 0x200; }
  bool BracketsProgramWrites() const { return SupportFunction3 & 0x400; }
  bool TakesSfcBlocks() const { return SupportFunction4 & 0x4; }
};

constexpr uint16_t NoSession = 0xFFFF;

struct Identity {
  static constexpr uint16_t SessionMarker = 0x596A;

  std::array<uint16_t, 3> Words{};

  bool HasSessionFraming() const { return Words[0] == SessionMarker; }
  bool IsEncrypted() const { return HasSessionFraming() && Words[1] != 0 && Words[2] != 0; }
};

// A logged-in user, laid out as in a request and in the host's 18 bytes.
struct SessionElement {
  uint16_t AuthSessionId = NoSession;
  std::array<uint8_t, 16> AuthSessionValue{};

  bool IsHeld() const { return AuthSessionId != NoSession; }
};

struct SessionState {
  Identity CpuIdentity;
  SessionElement User;
  uint32_t AuthenticationForce = 0;
  uint16_t SessionWorkValue = 0;
  std::array<char, 33> LoginUserName{};
  std::array<char, 33> LoginPassword{};
};

struct SecurityKeyState {
  static constexpr uint16_t FirstSequence = 192;

  std::array<uint8_t, 32> SecurityKeyData{};
  uint16_t SecurityKeySessionId = NoSession;
  uint16_t SecurityKeySequence = FirstSequence;
  bool Retrying = false;  // a refused request is being given its one authentication

  bool IsAuthenticated() const { return SecurityKeySessionId != NoSession; }
  void SessionBegin(uint16_t id) {
    SecurityKeySessionId = id;
    SecurityKeySequence = FirstSequence;
  }
};

// The host's choices among the file commands.
struct FileOptions {
  uint32_t LeapYearAdjustFlag = 0;             // 1: stamp 29 February as the 28th
  uint32_t BackupFlag = 1;                     // chooses the close command of the T forms
  uint32_t BackupFlag2 = 1;                    // chooses their delete command
  uint32_t DirectoryDeleteFlag = 0;            // chooses the delete command of the VnZ form
  uint32_t NewBlockPasswordRetryReadFlag = 0;  // 1: a refused open is tried again in its second form
  bool SecondFormOpen = false;                 // the second form opened the file, so reads take theirs
};

// What goes into the access footer of every request to a VF controller.
struct AccessFooterState {
  uint8_t ApFooterFlags = 0xC0;
  uint8_t ApFooterKind = 0;
  std::array<uint8_t, 20> ApFooterData{};
  std::array<uint8_t, 8> FileWriteSemaphore{};
  std::array<uint8_t, 16> CpuAccessPassword{};
};

// The host's values for the exchanges with a general controller.
struct RelayTypes {
  uint32_t RequestType = 0;
  uint32_t RequestSubType = 0;
  uint32_t RequestType2 = 0;
  uint32_t RequestSubType2 = 0;
};

// What the limits and the size of a receive were before an Open lowered them for its record.
struct UnloweredSizes {
  std::optional<RequestLimits> Limits;
  std::optional<uint32_t> ReceiveSizeMax;
};

struct PairState {
  static constexpr uint32_t NeverPair = 2;

  uint32_t RedundantAttribute1 = NeverPair;  // 0: writes go to both systems while they are paired; 1: or separated
  uint32_t RedundantAttribute2 = 1;          // 0 switches failover on
  uint32_t RedundantAttribute3 = 1;
  uint32_t RedundantFailSide = 0;  // 976 or 977: the half that failed
  uint32_t RedundantFailCode = 0;  // 978 or 979: the same half in the other naming
  uint32_t Switches = 0;           // failovers, each to the station of the pair's other system
  bool SystemBound = false;        // the destination, 1023 or 980, means one system, not what the station leads to
  std::array<uint8_t, 302> TransientPathInformation{};

  void FailureClear() { RedundantFailSide = RedundantFailCode = 0; }
};

}  // namespace ztunit
