// How the families that keep a block list and a trailer in their files see them.
#pragma once

#include "protocol/families/file_image.h"
#include "protocol/families/files.h"

namespace ztunit {

enum class Family { Tn, VnHK };

// The file that an operation names, as its family sees it.
struct Subject {
  Family Form;
  uint32_t Drive;
  const char* Name;
  uint32_t Type;

  bool Is(FileType type) const { return static_cast<uint16_t>(Type) == type; }

  Result PathMake(FilePath& file) const {
    return Form == Family::Tn ? FileNameMakeTn(Drive, Name, Type, file) : FileOpenSequence(Drive, Name, Type, file);
  }

  // Whether the file may have a block list and a trailer. Traces never do.
  bool Checked() const {
    if (!Is(FILE_TYPE_AS_NAMED)) return !Is(FILE_TYPE_VTR) && !Is(FILE_TYPE_VTD);
    const std::string_view name = Name;
    const auto ends = [&](std::string_view end) {
      return name.size() >= 3 && NameMatch(name.substr(name.size() - 3), end);
    };
    return ends("VTM") || ends("VBT") || ends("DAT") || (Form == Family::Tn && (ends("VDF") || ends("C32")));
  }
};

// What lies behind a file's data.
struct Ending {
  FileMarks Marks;
  FileTrailerFlags Flags;

  uint32_t DataSize(Family form, uint32_t fileSize) const {
    const uint32_t size = Marks.Trailer ? fileSize - FileTrailerSize - Flags.Padding : fileSize;
    if (form == Family::Tn || !Marks.Present) return size;
    // The first word of the trailer counts as data when it is a footer's length, and is dropped otherwise, even from a
    // file that has no trailer.
    return size + (Marks.Trailer ? FooterLengthSize : 0) - (Marks.Footer ? 0 : FooterLengthSize);
  }
};

}  // namespace ztunit
