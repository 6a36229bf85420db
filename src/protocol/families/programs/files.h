// Program files of T-series, VnHK and VnZ targets, which may end in a footer and a trailer.
#pragma once

#include "protocol/main/file_access.h"

namespace ztunit {

// In the place of the unit's ProgramFileRead and ProgramFileWriteSequence.
Result ProgramFileReadTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t* size, void* buffer);
Result ProgramFileReadVnHK(MainUnit& unit, uint32_t drive, const char* name, uint32_t* size, void* buffer);
Result ProgramFileReadVnZ(MainUnit& unit, uint32_t drive, const char* name, uint32_t* size, void* buffer);
Result ProgramFileWriteSequenceTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t fileSize, ByteView data);
Result ProgramFileWriteSequenceVnZ(MainUnit& unit, uint32_t drive, const char* name, uint32_t fileSize, ByteView data);

Result ProgramRunSizeReadTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t* freeSteps);

// What lies behind the steps of a program file.
struct ProgramFileEnd {
  bool Trailer = false;
  bool Footer = false;
  uint32_t Padding = 0;
  uint16_t FooterLength = 0;
  uint32_t FooterStart = 0;  // with a footer
};

// What the readers differ in.
struct ProgramReadForm {
  uint16_t OpenMode;
  bool AppendsFooterLength;                                     // behind the footer, as the main layout's data has it
  Result (*Verify)(ByteSpan image, const ProgramFileEnd& end);  // checks a file with a trailer and takes its mark off
};
Result ProgramImageRead(MainUnit& unit, const ProgramReadForm& form, uint32_t drive, const char* name, uint32_t& size,
                        void* buffer);

// What the writers differ in.
using ProgramImageBuilder = Result (*)(MainUnit& unit, uint32_t fileSize, ByteView data, ByteVector& image);
Result ProgramImageWrite(MainUnit& unit, ProgramImageBuilder build, uint32_t drive, const char* name, uint32_t fileSize,
                         ByteView data);

}  // namespace ztunit
