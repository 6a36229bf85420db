#include <algorithm>

#include "protocol/main/session/extension.h"
#include "protocol/main/session/trailer.h"

namespace ztunit {
namespace {

// The most that the padding and the entries add. The HEADER module does not know where the buffer ends.
constexpr uint32_t GrowthMax = 96;

// Takes the request in FrameBuffer, whose header is made, through the three steps of its sealing.
class RequestSealer {
 public:
  RequestSealer(MainUnit& unit, uint32_t commandOffset, uint32_t& dataLength)
      : unit_(unit), offset_(commandOffset), length_(dataLength) {}

  Result Run() {
    if (!Holds(unit_.FrameBuffer, offset_, uint64_t{length_} + GrowthMax)) return UNIT_E_SIZE;
    area_ = ByteSpan(unit_.FrameBuffer).subspan(offset_);
    ZT_TRY(HeaderPositionsGet(unit_, header_));
    if (length_ < field::Data) {
      // Commands without arguments may leave out the word that is about to point to the extension.
      std::fill(area_.begin() + length_, area_.begin() + field::Data, 0);
      Lengthen(field::Data - length_);
    }
    if (const Extension own(area_); !own.Valid() || own.End() > length_) return UNIT_E_SIZE;

    if (unit_.Session.User.IsHeld()) ZT_TRY(EntryAppend(ExtensionEntry(ExtensionTag::Session, unit_.Session.User)));
    ZT_TRY(EncryptedRequestEncrypt());
    return TrailerAppend();
  }

 private:
  Result EncryptedRequestEncrypt() {
    const Extension extension(area_);
    if (!extension.Valid() || !Holds(area_, DataEnd(extension), extension.Length() + 1 + AesBlockSize))
      return UNIT_E_SIZE;
    const uint32_t dataEnd = DataEnd(extension);
    const uint32_t pad = AesBlockSize - (dataEnd - field::Data) % AesBlockSize;
    if (extension.Present()) {
      std::copy_backward(area_.begin() + dataEnd, area_.begin() + extension.End(),
                         area_.begin() + extension.End() + pad);
      StoreU16(area_, field::Extension, dataEnd + pad - field::Extension);
    }
    std::fill_n(area_.begin() + dataEnd, pad, pad);
    Lengthen(pad);

    EncryptionBlock block{.PadCount = static_cast<uint8_t>(pad)};
    ZT_TRY(unit_.WrapperRandomModule.GetAESCodeKeyTableNo(0, block.LastKeyNumber, block.KeyNumber));
    ZT_TRY(unit_.WrapperRandomModule.GetAESInitVector(AesBlockSize / sizeof(uint32_t), block.Vector.data()));
    if (block.KeyNumber > block.LastKeyNumber) return UNIT_E_MODULE_VALUE;
    AesKey key;
    ZT_TRY(AesKeyGet(unit_.Keys, block.KeyNumber, key));
    const AesSchedule schedule = AesEncryptKeyExpand(key);

    const ByteSpan data = area_.first(dataEnd + pad).subspan(field::Data);
    AesCbcEncrypt(data, data, block.Vector, schedule);
    // The session value is a chain of its own; the session number stays plain.
    if (const ByteSpan session = Extension(area_).Entry(ExtensionTag::Session);
        session.size() == sizeof(SessionElement)) {
      AesCbcEncrypt(session.last(AesBlockSize), session.last(AesBlockSize), block.Vector, schedule);
    }
    return EntryAppend(ExtensionEntry(ExtensionTag::Encryption, block));
  }

  // Aligns the extension to four bytes and adds the two check values.
  Result TrailerAppend() {
    const Extension before(area_);
    if (!before.Valid() || !before.Present()) return UNIT_E_SIZE;
    const uint32_t dataEnd = DataEnd(before);
    const uint16_t alignment = PaddingToFour(dataEnd);
    const uint32_t crc = TrailerCrcCalc(area_.first(dataEnd), dataEnd + alignment - field::Extension, alignment);

    std::array<APFooterEntry, 3> entries;
    size_t count = 0;
    if (alignment != 0) entries[count++] = ExtensionEntry(ExtensionTag::Alignment, alignment);
    entries[count++] = ExtensionEntry(ExtensionTag::Crc, crc);

    constexpr uint32_t FixedFrameBytes = 38;  // as the controller counts a frame that already has an extension
    uint32_t frameSize = FixedFrameBytes + alignment + length_ + Extension::PairSize;
    for (size_t i = 0; i < count; ++i) frameSize += Extension::PairSize + entries[i].Length;
    uint32_t dummyCrc = 0;
    const std::array<uint8_t, 3 + sizeof dummyCrc> padding{};
    entries[count] = ExtensionEntry(ExtensionTag::Padding, padding);
    entries[count++].Length = PaddingToFour(frameSize) + sizeof dummyCrc;
    ZT_TRY(APFooterAppendCall({entries.data(), count}, alignment));

    const Extension after(area_);
    if (!after.Valid() || !after.Present() || after.End() > area_.size()) return UNIT_E_SIZE;
    length_ = static_cast<uint32_t>(after.End());
    ZT_TRY(DummyPacketCrcGet(unit_, Direction::Request, offset_, dummyCrc));
    StoreU32(area_, length_ - sizeof dummyCrc, dummyCrc);
    return Success;
  }

  Result EntryAppend(const APFooterEntry& entry) {
    const uint32_t formerSize = Extension(area_).Length();
    ZT_TRY(APFooterAppendCall({&entry, 1}, 0));
    uint32_t size = 0;
    ZT_TRY(unit_.HeaderProxy.APFooterSizeGet(size));
    length_ += size - formerSize;
    return length_ <= area_.size() ? Success : UNIT_E_SIZE;
  }

  Result APFooterAppendCall(std::span<const APFooterEntry> entries, uint32_t alignment) {
    const APFooterList list{unit_.FrameBuffer.data(), offset_,  length_, static_cast<uint8_t>(entries.size()),
                            entries.data(),           alignment};
    return unit_.HeaderProxy.APFooterAppend(&list);
  }

  // For bytes that the unit adds itself. The HEADER module counts its own.
  void Lengthen(uint32_t size) {
    StoreU16(unit_.FrameBuffer, header_.LengthWord(), LoadU16(unit_.FrameBuffer, header_.LengthWord()) + size);
    length_ += size;
  }

  uint32_t DataEnd(const Extension& extension) const {
    return extension.Present() ? static_cast<uint32_t>(extension.Start()) : length_;
  }

  static uint8_t PaddingToFour(uint32_t size) { return (4 - size % 4) % 4; }

  MainUnit& unit_;
  const uint32_t offset_;
  uint32_t& length_;
  ByteSpan area_;  // from the main code to the end of the buffer
  HeaderPositions header_;
};

}  // namespace

Result MainUnit::APFooterFinish(uint32_t commandOffset, uint32_t& dataLength) {
  const Result result =
      Session.CpuIdentity.IsEncrypted() ? RequestSealer(*this, commandOffset, dataLength).Run() : Success;
  HeaderProxy.APFooterSizeInitialize();
  return result;
}

}  // namespace ztunit
