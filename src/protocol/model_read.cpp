#include "protocol/model_read.h"

namespace ztunit {
namespace {

Result CommonFieldsRead(Reader& reply, ModelReport& report) {
  return reply.Read(report.Name, report.CpuType, report.SecondWord, report.ParameterAreaBase, report.HandshakeValue);
}

}  // namespace

Result ModelReportRead(Reader reply, ModelReport& report) { return CommonFieldsRead(reply, report); }

Result ExtendedModelReportRead(Reader reply, ModelReport& report) {
  constexpr uint8_t WordsFollow = 0x01;
  ZT_TRY(CommonFieldsRead(reply, report));
  ZT_TRY(reply.Read(report.ModelCode, report.Flags));
  report.Words = (report.Flags & WordsFollow) != 0 ? reply.Bytes(uint64_t{reply.U8()} * 2) : ByteView();
  return reply.Check();
}

void ModelNameDeliver(const ModelReport& report, char* modelName) {
  size_t length = report.Name.size();
  while (length > 0 && report.Name[length - 1] == ' ') --length;
  *std::copy_n(report.Name.begin(), length, modelName) = '\0';
}

void AccessCodeWrite(CompatUnit& unit, Request& request, uint16_t extraBits) {
  constexpr size_t HeadSize = 6;
  ByteView literal;
  if (const Result failure = unit.Keys.Get(Key::AccessLiteral, literal)) return request.Fail(failure);
  uint8_t sum = 0;
  for (size_t i = 0; i < unit.Model.HandshakeValue.size(); ++i)
    sum += literal[HeadSize + i] ^ unit.Model.HandshakeValue[i];
  request.Bytes(literal.first(HeadSize)).U16((sum ^ (0 - unit.Model.CpuType)) | extraBits);
}

}  // namespace ztunit
