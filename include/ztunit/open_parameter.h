/* The open record, which the host hands to Open and the unit hands on to the PORT and HEADER modules. It declares no
   operation, so that a sibling module may include it beside its own entries of the same names as the unit's. */
#ifndef ZTUNIT_OPEN_PARAMETER_H
#define ZTUNIT_OPEN_PARAMETER_H

#include "ztunit/types.h"

#pragma pack(push, 1)

/* The route and the line. The whole record goes on to the PORT module, which may read any member, the reserved ones
   too: the unit itself reads none that names a port, a board or a driver's connection, so that is the PORT module's
   rule. The serial Hmi routes hand it to the HEADER module's IPAddressSet as well. */
typedef struct OpenParameter {
  uint32_t Reserved0;
  uint32_t NetworkNumber;       /* of the target; 0 is the network of the connected station */
  uint32_t StationNumber;       /* 255 is the connected station; most routes turn 0 into 125, here too */
  uint32_t ModuleStationNumber; /* of the destination module */
  uint32_t EtherStationNumber;  /* of the Ethernet module */
  uint32_t ModuleIoNumber;      /* 0x3FF the station's CPU, 0x3E0-0x3E3 CPU 1 to 4, 976-980 a redundant pair */
  uint32_t DeviceCheckOption;   /* passed to the CPU module's device-check tables, and written as the CPU type into a
                                   remote-password file. 90 makes GeneralControllerDataSendReceive2 on a CPU's serial
                                   and USB ports answer a locked password as refused */
  uint32_t TargetType;          /* the host's code for the target CPU or link; a relaying device's serial routes write
                                   its controller's here */
  uint32_t Reserved32;
  uint32_t ConnectionType;   /* Ethernet: 8 connects around each exchange; 5 is a stream whose replies carry their
                                length. A relaying device's serial routes write its kind here. On a line and on USB 0,
                                but 8 gives the VnHK routes their smaller request limits there too */
  uint32_t ConnectionNumber; /* for the PORT module; the unit reads it only to name an Xnetk board's channel mutexes */
  uint32_t BaudRate;     /* serial lines, in bit/s: the PORT module opens the line at it, and the unit agrees no higher
                            speed with the station; 9,600, 19,200, 38,400, 57,600 or 115,200. The unit asks the station
                            for another value as 9,600. Not read on USB and boards */
  uint32_t CommControl1; /* serial lines: four line settings, which mean what the PORT module says. When the unit sets
                            the line's speed itself, it passes their low bytes along to ChangeCommControl */
  uint32_t CommControl2;
  uint32_t CommControl3;
  uint32_t CommControl4;
  const char* HostName; /* Ethernet: name or dotted address, at most 1,040 characters. The unit does not read it on
                           lines and USB */
  uint32_t Reserved68;
  uint32_t TimeOut;    /* milliseconds that a reply may take; the Hmi routes hold it to 5,000-255,000 */
  uint32_t BufferSize; /* need not be set: Open writes the unit's buffer size here, but on USB, the serial modules and
                          the relaying devices into its own copy of the record */
  uint32_t Reserved80;
  uint32_t Reserved84;
  uint32_t EtherNetworkNumber; /* of the Ethernet module */
  uint32_t Reserved92;
  uint32_t Reserved96;
  uint32_t CpuIoNumber; /* the destination while ModuleIoNumber is 255 or less */
  uint32_t Reserved104;
  uint32_t Reserved108;
  uint32_t OtherStationAccess; /* 1 for a target on another station, which takes smaller requests */
  uint32_t OwnStationFlag;     /* set by the unit, in its own copies for the HEADER module */
  uint32_t Reserved120;
  uint32_t Reserved124;
} OpenParameter;
ZT_PIN_SIZE(OpenParameter, 128);
ZT_PIN_OFFSET(OpenParameter, ConnectionType, 36);
ZT_PIN_OFFSET(OpenParameter, HostName, 64);
ZT_PIN_OFFSET(OpenParameter, BufferSize, 76);
ZT_PIN_OFFSET(OpenParameter, CpuIoNumber, 100);
ZT_PIN_OFFSET(OpenParameter, OwnStationFlag, 116);

#pragma pack(pop)

#endif
