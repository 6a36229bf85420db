// The product's keys under HKEY_LOCAL_MACHINE.
#pragma once

namespace ztunit {

constexpr char CurrentVersionKey[] = R"(SOFTWARE\ORVANTIC\KorvenZentraq\CurrentVersion)";
constexpr char CommunicationKey[] = R"(SOFTWARE\ORVANTIC\KorvenZentraq\Communication)";
constexpr char KeyMaterialKey[] = R"(SOFTWARE\ORVANTIC\KorvenZentraq\Communication\Keys)";

}  // namespace ztunit
