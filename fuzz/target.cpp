// A host that makes the catalogue's calls to a controller that lies. Besides libFuzzer's options it takes
//   --seeds=FOLDER   writes the seeds and ends
//   --verbose        prints each call, command and reply
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "fuzz/adversary.h"
#include "fuzz/seeds.h"
#include "platform/frame_serial.h"
#include "platform/library.h"
#include "support/calls/calls.h"
#include "support/test_system.h"

namespace ztunit::fuzz {
namespace {

// Values that some link or operation tells apart.
constexpr uint32_t ConnectionTypes[] = {1, 5, 8, 6};
constexpr uint32_t TargetTypes[] = {0, 12, 33, 22, 41, 87, 99, 100, 101, 102, 105, 4100, 4193};
constexpr uint32_t CheckOptions[] = {0, 34, 90};
constexpr standin::Destination Destinations[] = {
    {}, {1, 2}, {0, 255, 0x3E1}, {0, 255, 0x10}, {0, 255, 976}, {0, 255, 977}, {0, 255, 978}, {1, 2, 979}, {1, 2, 980}};

constexpr struct {
  uint16_t Code;
  uint8_t ChallengeMode;
} Models[] = {{0x0441, 2}, {0x0441, 1}, {0x0441, 0}, {0x0266, 2}, {0x0041, 2}, {0x0250, 1}, {0x0230, 2}, {0x4801, 2}};

// The calls that change how later ones go.
constexpr std::string_view Habits[] = {
    "UserAuthenticationLogin", "SetSecurityKeyData", "AuthenticationSecurityKey",        "WaitingCountWrite",
    "SetBackupFlag",           "KeywordSetting32",   "SetNewBlockPasswordRetryReadFlag", "RedundantAttributeSet"};

bool verbose = false;

template <class Table>
auto& Pick(const Table& table, size_t number) {
  return table[number % std::size(table)];
}

// Loading the modules anew for each input would take most of the time, so only their objects are renewed.
class Host : public test::Rig {
 public:
  Host() {
    platform::LibraryLoad(test::ProgramFolder() + "Communication\\WrapperRandom.dll");
    Renew();
  }

  void Run(const Input& input) {
    Prepare(input.Start);
    std::span<const Step> steps = input.Steps;
    Attempt("Open", steps, [this] { return Connected(); });
    HabitsTake(input.Start.Habits);
    while (!steps.empty()) {
      const test::Call& call = Pick(test::AllCalls(), steps.front().Position);
      steps = steps.subspan(1);
      Attempt(call.Operation, steps, [&] { return call.Run(*this); });
    }
    Renew();
  }

 private:
  // An input that leaves memory behind is taken for a possible leak, and run twice.
  void Renew() {
    DeleteUNIT(std::exchange(Unit, nullptr));
    Cpu() = {};
    Header() = {};
    Port() = {};
    Clock.Sleeps = std::vector<uint32_t>();
  }

  void Prepare(const Setup& setup) {
    Port().Wait = [this](uint32_t milliseconds) { Clock.Advance(milliseconds); };
    if (setup.Flags & Setup::SplitsFrames) Port().ReceiveLimit = 23;
    Clock.Ticks = 0;
    Clock.TicksPerReading = 1;
    while (platform::FrameSerialAdvance() != std::max<uint8_t>(setup.FrameSerial, 1)) continue;
    ControllerPrepare(setup);

    const auto [network, station, io] = Pick(Destinations, setup.Destination);
    Parameter = usual_;
    Parameter.NetworkNumber = network;
    Parameter.StationNumber = station;
    Parameter.ModuleIoNumber = io;
    Parameter.OtherStationAccess = network != 0;
    Parameter.ConnectionType = Pick(ConnectionTypes, setup.ConnectionType);
    Parameter.DeviceCheckOption = Pick(CheckOptions, setup.CheckOption);
    Parameter.TargetType = Pick(TargetTypes, setup.TargetType);

    const std::string_view route = Pick(routes_, setup.Route);
    if (verbose)
      std::printf("%s, type %u, to %u %u %#x\n", route.data(), Parameter.ConnectionType, network, station, io);
    Create(route);
  }

  void ControllerPrepare(const Setup& setup) {
    test::Furnish(Plc());
    standin::ControllerIdentity& identity = Plc().Identity;
    identity.CpuType = identity.ModelCode = Pick(Models, setup.Model).Code;
    identity.ChallengeMode = Pick(Models, setup.Model).ChallengeMode;
    identity.Encrypts = setup.Flags & Setup::Encrypted;
    identity.Locked = setup.Flags & Setup::Locked;
    if (setup.Flags & Setup::Stopped) Plc().Devices.Set("SD203", {2});
    if (setup.Flags & Setup::DirectHeld) Station().Holder = {192, 168, 3, 7};
    if (setup.Flags & Setup::OtherSpeed) Station().SpeedByte = 5;
    Station().RelayModel = setup.RelayModel % 16;

    test::Words& capability = Plc().Tables[test::WorkTables::Capability];
    if (setup.Flags & Setup::AsksLittle) capability[3] = 100;
    if (setup.Flags & Setup::PointTables) {
      capability[1] |= 8;
      capability[6] = 1;
    }
    test::Words& support = Plc().Tables[test::WorkTables::Support];
    for (uint16_t& word : std::span(support).subspan(3)) word &= ~setup.Unsupported;
  }

  void HabitsTake(uint8_t bits) {
    for (const std::string_view operation : Habits) {
      if (std::exchange(bits, bits >> 1) & 1) {
        std::ranges::find(test::AllCalls(), operation, &test::Call::Operation)->Run(*this);
      }
    }
  }

  // Takes the lies off the front of `steps` and tells them to the call.
  template <class Call>
  void Attempt(std::string_view operation, std::span<const Step>& steps, Call call) {
    const size_t count = std::ranges::find(steps, Action::Call, &Step::What) - steps.begin();
    const Adversary adversary(*this, steps.first(count), verbose);
    steps = steps.subspan(count);
    if (verbose) std::printf("%s\n", operation.data());
    const Result result = call();
    if (verbose) std::printf("  = %#x\n", result);
  }

  const std::vector<std::string_view> routes_ = test::AllRoutes();
  const OpenParameter usual_ = Parameter;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
  constexpr std::string_view SeedsOption = "--seeds=";
  for (const std::string_view argument : std::span(*arguments, *count)) {
    verbose |= argument == "--verbose";
    if (argument.starts_with(SeedsOption)) {
      SeedsWrite(std::string(argument.substr(SeedsOption.size())));
      std::exit(0);
    }
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Host host;
  host.Run(Input::Of({data, size}));
  return 0;
}

}  // namespace ztunit::fuzz
