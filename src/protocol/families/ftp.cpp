#include "protocol/families/ftp.h"

#include "protocol/end_codes.h"
#include "protocol/main/main_unit.h"
#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

struct FtpText {
  const char* Text;
  size_t Shortest;
  size_t Longest;
  Result Failure;
};

Result FTPTransferTestCommand(MainUnit& unit, uint16_t kind, uint32_t option, std::span<const FtpText> texts) {
  Request request(unit, command::FTPTransferTest);
  request.U16(kind).U16(option);
  for (const FtpText& text : texts) request.U16(TextOf(text.Text).size());
  for (const FtpText& text : texts) request.Bytes(BytesOf(text.Text));
  ZT_TRY(request.Exchange());
  uint16_t outcome = 0;
  ZT_TRY(request.Reply().Read(outcome));
  return EndCodeResult(ENDCODE_BASE_MAIN, outcome);
}

}  // namespace

Result FTPTransferTestTn(MainUnit& unit, uint32_t kind, const char* text1, const char* text2, const char* text3,
                         const char* text4, uint32_t option) {
  const FtpText texts[] = {{text1, 1, 64, UNIT_E_FTP_TEXT1},
                           {text2, 1, 32, UNIT_E_FTP_TEXT2},
                           {text3, 0, 32, UNIT_E_FTP_TEXT3},
                           {text4, 1, 64, UNIT_E_FTP_TEXT4}};
  for (const FtpText& text : texts) {
    if (!text.Text) return text.Failure;
  }
  if (!InRange(static_cast<uint16_t>(kind), 1, 10)) return UNIT_E_FTP_KIND;
  for (const FtpText& text : texts) {
    if (!InRange(TextOf(text.Text).size(), text.Shortest, text.Longest)) return text.Failure;
  }
  if (option > 1) return UNIT_E_FTP_OPTION;
  return Completed(unit, FTPTransferTestCommand(unit, kind, option, texts));
}

Result FTPTransferErrorClearTn(MainUnit& unit) {
  return Completed(unit, Request(unit, command::FTPTransferErrorClear).Exchange());
}

}  // namespace ztunit
