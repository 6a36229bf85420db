#include "fuzz/seeds.h"

#include <fstream>
#include <map>
#include <utility>

#include "fuzz/input.h"
#include "support/calls/calls.h"

namespace ztunit::fuzz {
namespace {

// A route that does not name a target has operations of its link's own.
std::map<std::string_view, std::vector<uint8_t>> RoutesByTarget() {
  std::map<std::string_view, std::vector<uint8_t>> routes;
  uint8_t number = 0;
  for (const std::string_view route : test::AllRoutes()) {
    const size_t to = route.starts_with("Vxs") ? route.npos : route.find("To");
    routes[route.ends_with("TFU1") ? "TFU1" : to != route.npos ? route.substr(to) : route].push_back(number++);
  }
  return routes;
}

// Chance is slow to bring these to each call: the longest reply that a link takes, and counts at their maximum.
constexpr Step Extremes[] = {{static_cast<uint8_t>(Action::Resize) | Step::Always, 0, 4000, 0},
                             {static_cast<uint8_t>(Action::Fill) | Step::Always, 0, 0, 0xFF}};

std::vector<Input> Seeds() {
  constexpr size_t StepsPerExtreme = 16;
  std::vector<Input> seeds;
  for (const auto& [target, routes] : RoutesByTarget()) {
    // The last route of a target is the one with the longest frames.
    Input extreme{{.Route = routes.back()}};
    for (uint16_t call = 0; call < test::AllCalls().size(); ++call) {
      if (!test::AllCalls()[call].Served) continue;
      const uint8_t flags = seeds.size() % 3 == 0 ? Setup::Encrypted : 0;
      seeds.push_back({{.Route = routes[call % routes.size()], .Flags = flags}, {{.Position = call}}});
      if (target == "ToVnKR") {
        seeds.push_back(seeds.back());
        seeds.back().Start.Habits = Setup::WritesToPair;
      }

      for (const Step& lie : Extremes) extreme.Steps.insert(extreme.Steps.end(), {{.Position = call}, lie});
      if (extreme.Steps.size() == StepsPerExtreme) seeds.push_back({extreme.Start, std::exchange(extreme.Steps, {})});
    }
    seeds.push_back(extreme);
  }
  return seeds;
}

}  // namespace

void SeedsWrite(const std::string& folder) {
  uint32_t number = 0;
  for (const Input& seed : Seeds()) {
    const ByteVector bytes = seed.Bytes();
    std::ofstream(folder + '/' + std::to_string(++number), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
}

}  // namespace ztunit::fuzz
