// The private requests of a C-CPU: one command, whose layout depends on a code.
#include "protocol/main/main_unit.h"
#include "protocol/request.h"

namespace ztunit {
namespace {

constexpr uint32_t DataSizeMax = 1920;
constexpr Result RecordInvalid = UNIT_E_FLAG_NOT_ZERO;

// Request and reply have six bytes in front of their fields, and the reply's first field is its result word.
class PrivateRequest : public Request {
 public:
  PrivateRequest(MainUnit& unit, uint16_t code) : Request(unit, command::PrivateCCPU) { U16(code).Zeros(4); }

  // `take(Reader&)` reads what follows the result word.
  template <class Record, class Take>
  Result ExchangeInto(Record& record, Take take) {
    ZT_TRY(Exchange());
    Reader reply = Reply().Skip(6);
    record.Result = reply.U16();
    ZT_TRY(reply.Check());
    return take(reply);
  }
  template <class Record>
  Result ExchangeInto(Record& record) {
    return ExchangeInto(record, [](Reader&) { return Success; });
  }
};

Result Handle(PrivateRequest& request, CCPURecord0101& record) {
  return request.ExchangeInto(record, [&](Reader& reply) { return reply.Read(record.Values); });
}

Result Handle(PrivateRequest& request, CCPURecord0102& record) {
  if (record.Selector != 1) return RecordInvalid;
  request.U16(record.Selector);
  return request.ExchangeInto(record, [&](Reader& reply) {
    record.Selector = reply.Skip(2).U16();
    return reply.Read(record.Data);
  });
}

Result Handle(PrivateRequest& request, CCPURecord0103& record) {
  if (record.Size > DataSizeMax || record.BufferSize < record.Size) return RecordInvalid;
  if (record.Buffer == nullptr && record.BufferSize > 0) return RecordInvalid;
  request.Zeros(2).U32(record.Value).U32(record.Size).U32(record.BufferSize);
  return request.ExchangeInto(record, [&](Reader& reply) {
    record.Size = reply.U32();
    return record.Size <= record.BufferSize ? reply.CopyTo(BytesAt(record.Buffer, record.Size)) : UNIT_E_SIZE;
  });
}

Result Handle(PrivateRequest& request, CCPURecord0104& record) {
  if (record.Values[0] != 1) return RecordInvalid;
  return request.ExchangeInto(record, [&](Reader& reply) { return reply.Read(record.Values); });
}

Result Handle(PrivateRequest& request, CCPURecord0105& record) {
  constexpr uint32_t BlockSize = 256;
  const uint16_t wanted = record.Count;
  if (!InRange(wanted, 1, DataSizeMax / BlockSize)) return UNIT_E_SIZE;
  if (record.Buffer == nullptr || record.Selector != 1) return RecordInvalid;
  request.U16(record.Value).U16(wanted);
  return request.ExchangeInto(record, [&](Reader& reply) {
    ZT_TRY(reply.Read(record.Selector, record.Count, record.Values));
    return record.Count <= wanted ? reply.CopyTo(BytesAt(record.Buffer, record.Count * BlockSize)) : UNIT_E_SIZE;
  });
}

Result Handle(PrivateRequest& request, CCPURecord0107& record) {
  return request.ExchangeInto(record, [&](Reader& reply) { return reply.Read(record.Value, record.Data); });
}

Result Handle(PrivateRequest& request, CCPURecord0108& record) {
  if (record.Address >= 65024 || record.Length > UINT16_MAX || record.WordCount > DataSizeMax / 2) return RecordInvalid;
  if (record.Buffer == nullptr && record.WordCount > 0) return RecordInvalid;
  request.U32(record.Address).U32(record.Length).U32(record.WordCount);
  return request.ExchangeInto(
      record, [&](Reader& reply) { return reply.CopyTo(BytesAt(record.Buffer, 2 * record.WordCount)); });
}

Result Handle(PrivateRequest& request, CCPURecord0801& record) {
  if (record.Length > DataSizeMax || record.Data == nullptr) return RecordInvalid;
  request.Zeros(2).U32(record.Value).U32(record.Length).Bytes(BytesAt(record.Data, record.Length));
  return request.ExchangeInto(record);
}

Result Handle(PrivateRequest& request, CCPURecord0802& record) {
  if (record.Length > DataSizeMax) return RecordInvalid;
  request.Zeros(2).U32(record.Value).U32(record.Length);
  return request.ExchangeInto(record);
}

Result Handle(PrivateRequest& request, CCPURecord0803& record) { return request.ExchangeInto(record); }

Result Handle(PrivateRequest& request, CCPURecord0804& record) {
  request.Zeros(2).U32(record.Value);
  return request.ExchangeInto(record);
}

Result Handle(PrivateRequest& request, CCPURecord0C01& record) {
  request.Put(record.Blocks);
  return request.ExchangeInto(record, [&](Reader& reply) {
    record.SecondResult = reply.U16();
    return reply.Check();
  });
}

// Works on a copy, so that a failure leaves the host's record as it was.
template <class Record>
Result Serve(MainUnit& unit, uint16_t code, void* hostRecord) {
  if (hostRecord == nullptr) return RecordInvalid;
  alignas(uint32_t) Record record = *static_cast<Record*>(hostRecord);
  PrivateRequest request(unit, code);
  ZT_TRY(Handle(request, record));
  *static_cast<Record*>(hostRecord) = record;
  return Success;
}

constexpr struct {
  uint16_t Code;
  Result (*Run)(MainUnit&, uint16_t, void*);
} Handlers[] = {
    {0x0101, Serve<CCPURecord0101>}, {0x0102, Serve<CCPURecord0102>}, {0x0103, Serve<CCPURecord0103>},
    {0x0104, Serve<CCPURecord0104>}, {0x0105, Serve<CCPURecord0105>}, {0x0107, Serve<CCPURecord0107>},
    {0x0108, Serve<CCPURecord0108>}, {0x0109, Serve<CCPURecord0103>}, {0x0801, Serve<CCPURecord0801>},
    {0x0802, Serve<CCPURecord0802>}, {0x0803, Serve<CCPURecord0803>}, {0x0804, Serve<CCPURecord0804>},
    {0x0805, Serve<CCPURecord0801>}, {0x0C01, Serve<CCPURecord0C01>}, {0x0C02, Serve<CCPURecord0803>},
};

}  // namespace

Result MainUnit::PrivateCommunicateCCPU(uint16_t code, void* record) {
  for (const auto& handler : Handlers) {
    if (handler.Code == code) return handler.Run(*this, code, record);
  }
  return UNIT_E_NOT_SUPPORTED;
}

}  // namespace ztunit
