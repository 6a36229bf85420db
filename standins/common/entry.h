#pragma once

// Marks an entry of a stand-in library.
#ifdef _WIN32
#define STANDIN_ENTRY extern "C" __declspec(dllexport)
#else
#define STANDIN_ENTRY extern "C" __attribute__((visibility("default")))
#endif
