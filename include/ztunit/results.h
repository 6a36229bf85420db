/* Result codes. 0 is success; codes of the registry and of the sibling modules pass through unchanged. A sibling
   module's own codes share the range of the unit's and may even equal one of them; a code that is neither listed here
   nor a controller's end code on one of the ENDCODE_BASE_ values is a sibling module's or the registry's. */
#ifndef ZTUNIT_RESULTS_H
#define ZTUNIT_RESULTS_H

/* ---- A controller's 16-bit end code is answered on top of the base of the exchange that reported it ---- */

/* The compatible layer's plain serial exchanges without a hexadecimal sum. */
#define ENDCODE_BASE_LINK_A 0x01010000u
/* The compatible layer's DLE and Ethernet reply checks (a reply whose command byte with bit 7 cleared is 0x1C is
   reported with ENDCODE_BASE_MAIN), the Xnet board exchange, and the status word of the security-key registration
   polls. */
#define ENDCODE_BASE_COMPAT 0x01020000u
/* The Xnetk board exchange. */
#define ENDCODE_BASE_XNETK 0x01070000u
/* The main layer's reply check and every route exchange built on it (Ethernet, relay, Ethernet module, Xnet
   transactions, Vxs, USB), the general-controller relay and the compatible hexadecimal-sum exchanges; the end code
   0xC201 is reported as 0xC205 and 0xE201 as 0xE205. */
#define ENDCODE_BASE_MAIN 0x010A0000u
/* The Vxs board exchange. */
#define ENDCODE_BASE_VXS 0x010E0000u

/* The high word of every error that the unit detects itself. */
#define UNIT_E_FAMILY 0x01800000u

/* ---- General ---- */

/* The operation is not served by this unit's route; also answered when the connected CPU or the target I/O number
   does not allow the operation, and by CpuListSearchOnEther and DirectConnectionConfirmationVnHKE, which open and
   close the unit themselves, on an open unit. */
#define UNIT_E_NOT_SUPPORTED 0x01800001u
/* The caller's buffer could not be locked in memory (Vxs buffer reads and writes). */
#define UNIT_E_MEMORY_LOCK 0x01800002u
/* An allocation failed (frame buffers, work buffers, lists handed to the host); loader: the module's creator entry
   returned null. */
#define UNIT_E_OUT_OF_MEMORY 0x01800003u
/* A library could not be loaded (module loaders, random-number module). */
#define UNIT_E_LOAD_FAILED 0x01800004u

/* ---- Modules, registry and state ---- */

/* The wait on a board channel's named mutex failed or found it abandoned. */
#define UNIT_E_MUTEX_WAIT 0x01801001u
/* The unit is not open. */
#define UNIT_E_NOT_OPEN 0x01801003u
/* The connected CPU or module model code is not accepted by the route at Open; loaders: the first id level is not
   registered. */
#define UNIT_E_CPU_MISMATCH 0x01801006u
/* OpenInitial: the CPU type read was 0 or the model code is not in the function-support table; loaders: a lower id
   level is not registered. */
#define UNIT_E_CPU_UNKNOWN 0x01801007u
/* The registry value "InstallPath" cannot be read (default parameter file of the parameter writes). */
#define UNIT_E_INSTALL_PATH 0x01801009u
/* Loader: the second HEADER id level is not registered. */
#define UNIT_E_HEADER_ID 0x0180100Au
/* Loader: the PORT id is not registered. */
#define UNIT_E_PORT_ID 0x0180100Bu
/* A registry value is missing or has the wrong size: "DLL NAME", "Class NAME" or a key value. */
#define UNIT_E_MODULE_VALUE 0x0180100Cu
/* A named entry is not in the loaded module (proxies, random-number module, loaders). */
#define UNIT_E_ENTRY_MISSING 0x0180100Du
/* A proxy was called while its module is not loaded. */
#define UNIT_E_MODULE_NOT_LOADED 0x0180100Eu
/* The default parameter file under the installation path cannot be opened or read. */
#define UNIT_E_DEFAULT_FILE 0x0180100Fu

/* ---- Arguments and replies ---- */

/* Device or item kind not allowed (bit operation on a device that is not a bit device, device class not 1 or 2,
   table index below 1, selector outside 1 to 3). */
#define UNIT_E_DEVICE_KIND 0x01802001u
/* Start index outside the CPU module's work-device table, or the caller's work area too small. */
#define UNIT_E_TABLE_RANGE 0x01802002u
/* The reply's sum characters or its length word are wrong; the exchange loops retry it. */
#define UNIT_E_REPLY_SUM 0x01802004u
/* A size, count or length argument is out of range, or the reply does not fit the caller's buffer (the needed size
   is written back). */
#define UNIT_E_SIZE 0x01802005u
/* No valid reply: framing fault, wrong command echo or serial number on the last try, wrong reply length, failed
   handshake or challenge check, wrong file trailer flag. */
#define UNIT_E_REPLY_INVALID 0x01802007u
/* The cancel flag set through RequestCancel was seen. */
#define UNIT_E_CANCELLED 0x0180200Cu
/* Drive number (or a like selector) outside 0 to 4, or an argument that must be 0 is not. */
#define UNIT_E_DRIVE 0x0180200Du
/* Program-transfer argument invalid: a reserved argument not 0, or a negative step or size. */
#define UNIT_E_PROGRAM_ARG 0x0180200Eu
/* A reserved flag argument is not 0 (parameter reads and writes, private requests). */
#define UNIT_E_FLAG_NOT_ZERO 0x0180200Fu
/* File name empty, too long, extension longer than 3 characters, or not one of the accepted names. */
#define UNIT_E_FILE_NAME 0x01802010u
/* A mode or selection argument is not one of its allowed values. */
#define UNIT_E_MODE 0x01802011u
/* More than 7 conditions (RandomReadConditionRegist, RealTimeMonRegist). */
#define UNIT_E_CONDITION_COUNT 0x01802012u
/* Condition kind not 2, 4, 5, 10 or 15. */
#define UNIT_E_CONDITION_KIND 0x01802013u
/* Condition value kind not 2 or 4. */
#define UNIT_E_CONDITION_VALUE 0x01802014u
/* Network or station numbers invalid (network 0 requires station 255) and other station or number arguments. */
#define UNIT_E_STATION 0x01802016u
/* Keyword length or characters invalid (type 1: 1 to 4 bytes; type 2: 4 to 32 bytes). */
#define UNIT_E_KEYWORD 0x01802017u
/* Keyword type not accepted. */
#define UNIT_E_KEYWORD_KIND 0x01802018u
/* SimulationRegist option bits outside 0 to 3. */
#define UNIT_E_SIMULATION_MODE 0x01802019u
/* SimulationRegist second selector invalid. */
#define UNIT_E_SIMULATION_SELECT 0x0180201Au
/* Program-run mode not 0 or 1, or a real-time monitor count of 0. */
#define UNIT_E_PROGRAM_RUN_ARG 0x0180201Bu
/* A write refused because the CPU runs. */
#define UNIT_E_CPU_RUNNING 0x0180201Du
/* Module or station number out of range (CCLink station 0 to 511, module number above 65,535 or not an intelligent
   module). */
#define UNIT_E_MODULE_NUMBER 0x01802020u
/* Address or offset negative, odd where words are meant, or beyond the end of the file. */
#define UNIT_E_ADDRESS 0x01802021u
/* SFC record or program kind not 0 to 3. */
#define UNIT_E_SFC_KIND 0x01802022u
/* SFC block number outside 0 to 319 (65,535 where it means all blocks). */
#define UNIT_E_SFC_BLOCK 0x01802023u
/* SFC step number outside 0 to 511. */
#define UNIT_E_SFC_STEP 0x01802024u
/* SFC record value above 0x3FFFFFFF or a malformed block record. */
#define UNIT_E_SFC_VALUE 0x01802025u
/* First mode field of the remote-operation record not 0 to 2. */
#define UNIT_E_REMOTE_OPTION1 0x01802029u
/* Second mode field of the remote-operation record not 0 to 2; program RUN-write signal option invalid. */
#define UNIT_E_REMOTE_OPTION2 0x0180202Au
/* Remote-operation record invalid: its size field is not 22. */
#define UNIT_E_REMOTE_RECORD 0x0180202Bu
/* DeviceMonitorRead before DeviceMonitorRegist. */
#define UNIT_E_MONITOR_NOT_REGISTERED 0x0180202Cu
/* File type code invalid. */
#define UNIT_E_FILE_TYPE 0x01802031u
/* Selection, station or kind argument outside its set, or the selected station does not permit the operation. */
#define UNIT_E_TARGET 0x01802032u
/* DeviceRandomRead mode not 0 or 1. */
#define UNIT_E_RANDOM_MODE 0x01802033u
/* SFC program write refused in the CPU's present state. */
#define UNIT_E_SFC_WRITE_STATE 0x01802036u
/* CPU model read option not 0 or 1 (only the VnY routes check it). */
#define UNIT_E_MODEL_READ_OPTION 0x0180203Au
/* Network-test sub-mode not 0 to 2. */
#define UNIT_E_NETWORK_TEST_MODE 0x0180203Bu
/* Loop, configuration or station-order test station outside 0 to 64. */
#define UNIT_E_TEST_STATION 0x0180203Cu
/* Communication-test value outside 0 to 65,535. */
#define UNIT_E_TEST_VALUE 0x0180203Du
/* SfcDebugStatusRead: no selection bit, or debug status not 1. */
#define UNIT_E_SFC_DEBUG 0x0180203Eu
/* SfcStepBreakRegist count 0 or 256 and above. */
#define UNIT_E_SFC_BREAK_COUNT 0x0180203Fu
/* RemoteProgramRun2 time outside 1 to 327,670,000. */
#define UNIT_E_RUN_TIME 0x01802042u
/* OSWrite number outside 1 to 65,535. */
#define UNIT_E_OS_WRITE_ARG 0x01802043u
/* Unit information not available (capability missing or no selection bit). */
#define UNIT_E_UNIT_INFO 0x01802044u
/* OSRead number outside 1 to 65,535. */
#define UNIT_E_OS_READ_ARG 0x01802046u
/* Program RUN-write option not 0 or 1. */
#define UNIT_E_RUN_WRITE_MODE 0x01802049u
/* No drive among 0, 1 and 2 can take the file being written. */
#define UNIT_E_NO_DRIVE 0x0180204Au
/* Program block count outside 1 to 64 or larger than the program. */
#define UNIT_E_BLOCK_COUNT 0x0180204Cu
/* RemotePasswordRegist: the entry is already registered. */
#define UNIT_E_PASSWORD_REGISTERED 0x0180204Eu
/* RemotePasswordRegist: the password file already holds 8 entries. */
#define UNIT_E_PASSWORD_TABLE_FULL 0x0180204Fu
/* The remote password file is absent. */
#define UNIT_E_PASSWORD_FILE 0x01802050u
/* Remote password empty once trailing blanks are cut. */
#define UNIT_E_PASSWORD_EMPTY 0x01802051u
/* IP address text invalid, or the reply's address differs. */
#define UNIT_E_IP_ADDRESS 0x01802052u
/* Ping or search count outside 1 to 32,767. */
#define UNIT_E_PING_COUNT 0x01802053u
/* Trace mode not 0 or 1 (the 2-forms of the trace operations). */
#define UNIT_E_TRACE_MODE 0x01802055u
/* The function is not available on the connected CPU. */
#define UNIT_E_CPU_FUNCTION 0x01802056u
/* The redundant system's state is inconsistent. */
#define UNIT_E_REDUNDANT_STATE 0x01802057u
/* SystemChange arguments invalid. */
#define UNIT_E_SYSTEM_CHANGE_ARG 0x01802058u
/* Redundant selection or attribute outside 0 to 2. */
#define UNIT_E_REDUNDANT_ARG 0x01802059u
/* RedundantAttributeSet second argument not 0 or 1. */
#define UNIT_E_REDUNDANT_ARG2 0x0180205Au
/* TransientPathChange target I/O number not 976 to 980 or 1023. */
#define UNIT_E_TRANSIENT_PATH 0x0180205Bu
/* Too little free space on drive 0 for the file written to both systems. */
#define UNIT_E_DRIVE_SPACE 0x01802061u
/* The CRC-32 of the reply trailer does not match. */
#define UNIT_E_REPLY_CRC 0x01802062u
/* The CRC-32 of a file or program read does not match. */
#define UNIT_E_FILE_CRC 0x01802063u
/* The program file is absent during the program-file write. */
#define UNIT_E_PROGRAM_FILE 0x01802070u
/* Direct-connection search: a second answer arrived within 330 ms after the first accepted one. */
#define UNIT_E_DIRECT_DUPLICATE 0x01802071u
/* Direct connection refused: the answer's status is not accepted. */
#define UNIT_E_DIRECT_STATE 0x01802072u
/* Broadcast CPU search: more than 1,024 answers. */
#define UNIT_E_CPU_SEARCH_LIMIT 0x01802073u
/* Redundant communication test not possible with target I/O 980 in that state. */
#define UNIT_E_TARGET_980 0x01802074u
/* Memory-card backup option not 0, 2, 3 or 4. */
#define UNIT_E_BACKUP_OPTION 0x01802075u
/* Error-log number outside 1 to 65,534. */
#define UNIT_E_LOG_NUMBER 0x01802076u
/* Intelligent-module error-log kind not 1. */
#define UNIT_E_LOG_KIND 0x01802077u
/* RedundantAttributeSet2 count negative. */
#define UNIT_E_NEGATIVE_COUNT 0x01802078u
/* A required pointer argument is null. */
#define UNIT_E_NULL_ARGUMENT 0x01802079u
/* SfcBlockRunWrite first option not 0 to 2. */
#define UNIT_E_SFC_OPTION 0x01802080u
/* SfcBlockRunWrite second option not 0 to 2. */
#define UNIT_E_SFC_OPTION2 0x01802081u
/* InternalMemoryRandomWrite mode not 0 or 1. */
#define UNIT_E_INTERNAL_WRITE_MODE 0x01802082u
/* FTPTransferTest kind outside 1 to 10. */
#define UNIT_E_FTP_KIND 0x01802083u
/* FTPTransferTest first text missing or not 1 to 64 characters. */
#define UNIT_E_FTP_TEXT1 0x01802084u
/* FTPTransferTest second text missing or not 1 to 32 characters. */
#define UNIT_E_FTP_TEXT2 0x01802085u
/* FTPTransferTest third text missing or over 32 characters. */
#define UNIT_E_FTP_TEXT3 0x01802086u
/* FTPTransferTest fourth text missing or not 1 to 64 characters. */
#define UNIT_E_FTP_TEXT4 0x01802087u
/* FTPTransferTest option not 0 or 1. */
#define UNIT_E_FTP_OPTION 0x01802088u
/* No security key is registered. */
#define UNIT_E_NO_SECURITY_KEY 0x01802091u
/* RegistSecurityKey: a key is already registered. */
#define UNIT_E_SECURITY_KEY_EXISTS 0x01802092u
/* The security key is empty. */
#define UNIT_E_SECURITY_KEY_EMPTY 0x01802093u
/* The unit holds a security key but the controller has none registered (SecurityKeyFileCheck). */
#define UNIT_E_SECURITY_REPLY 0x01802096u
/* Operation-history address range invalid (start above end). */
#define UNIT_E_HISTORY_RANGE 0x018020A8u
/* Operation-history record length 0. */
#define UNIT_E_HISTORY_RECORD 0x018020A9u
/* Password digest: password missing or the hash routine failed. */
#define UNIT_E_PASSWORD_DIGEST 0x018020ACu
/* UserAuthenticationLogin: option negotiation or answer verification failed. */
#define UNIT_E_LOGIN_FAILED 0x018020ADu
/* Password length outside 8 to 32 characters. */
#define UNIT_E_PASSWORD_LENGTH 0x018020AEu
/* The user number in the answer differs from the one requested; also UserInformationRegist without a login session. */
#define UNIT_E_USER_MISMATCH 0x018020AFu
/* Operation-history answer holds neither records nor a continuation. */
#define UNIT_E_HISTORY_EMPTY 0x018020B3u
/* Operation-history answer number differs from the request. */
#define UNIT_E_HISTORY_SERIAL 0x018020B4u
/* OpenInitial: user authentication is forced (AuthenticationForce 1) while the controller offers user
   authentication without the encrypted-session framing. */
#define UNIT_E_AUTHENTICATION_UNAVAILABLE 0x018020BEu

/* ---- The line, as the PORT module reports it ---- */

/* Modem lines: neither CTS nor DSR is on. */
#define UNIT_E_LINE_MODEM 0x01808201u
/* The PORT module reports a connection failure (retried within the time budget on the relay framing; switches the
   redundant routes). */
#define UNIT_E_LINE_CONNECTION 0x01808301u
/* A baud-rate switch was refused or is not supported. */
#define UNIT_E_LINE_BAUD 0x01808406u
/* No reply in time; also when a search or recovery spends its time budget; the exchange loops retry it. */
#define UNIT_E_LINE_TIMEOUT 0x0180840Bu
/* A negative 32-bit value from a reply whose low word is 2,958 to 3,030. */
#define UNIT_E_LINE_CPU_ERROR 0x01808420u
/* Transfer error reported by the PORT module (USB and serial link C); retried. */
#define UNIT_E_LINE_8503 0x01808503u
/* As UNIT_E_LINE_8503. */
#define UNIT_E_LINE_8504 0x01808504u
/* As UNIT_E_LINE_8503; also ends the redundant program RUN writes at once, like UNIT_E_LINE_TIMEOUT. */
#define UNIT_E_LINE_8505 0x01808505u
/* As UNIT_E_LINE_8503. */
#define UNIT_E_LINE_8507 0x01808507u

/* ---- The hash routines ---- */

/* An allocation of a hash routine failed. */
#define HASH_E_OUT_OF_MEMORY 0x20000000u
/* A required pointer argument is null. */
#define HASH_E_NULL_ARGUMENT 0x20000001u
/* A length is out of range (digests 1 to 32 bytes, keys up to 32 bytes, data at least 1 byte). */
#define HASH_E_LENGTH 0x20000002u
/* Option negotiation: own option bit 2 set, the peer's clear. */
#define HASH_E_OPTION_0 0x20010000u
/* Own option bit 0 set, the peer's clear. */
#define HASH_E_OPTION_1 0x20010001u
/* Own option bit 3 set, the peer's clear. */
#define HASH_E_OPTION_2 0x20010002u
/* The peer's option bit 2 set, own clear. */
#define HASH_E_OPTION_3 0x20010003u
/* The peer's option bit 0 set, own clear. */
#define HASH_E_OPTION_4 0x20010004u
/* The peer's option bit 3 set, own clear. */
#define HASH_E_OPTION_5 0x20010005u
/* The peer's level is above the own level. */
#define HASH_E_OPTION_6 0x20010006u
/* The peer's level is below the own level and its lowest bit is set. */
#define HASH_E_OPTION_7 0x20010007u
/* The peer's level is below the own level and its lowest bit is clear. */
#define HASH_E_OPTION_8 0x20010008u
/* The digest over two joined parts does not match the expected one. */
#define HASH_E_VERIFY_A 0x20020000u
/* The hash type is not 1 (SHA-256). */
#define HASH_E_TYPE 0x20030000u
/* The HMAC does not match the expected one. */
#define HASH_E_VERIFY_B 0x20040000u
/* The digest checked before random bytes are made does not match. */
#define HASH_E_VERIFY_C 0x20050000u

#endif
