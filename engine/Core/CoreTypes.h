// Basic types shared by every module: fixed-size integers, the UTF-16 character type
// and the export macro. Kept tiny so that every header can include it cheaply.
#pragma once

#include <cstddef>
#include <cstdint>

typedef uint8_t BYTE;
typedef uint16_t _WORD;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef uint64_t QWORD;
typedef int8_t SBYTE;
typedef int16_t SWORD;
typedef int32_t INT;
typedef int64_t SQWORD;
typedef uint32_t UBOOL;
typedef float FLOAT;
typedef double DOUBLE;
typedef char ANSICHAR;
typedef char16_t UNICHAR;
typedef char16_t TCHAR;
typedef intptr_t PTRINT;

#ifndef TEXT
#define TEXT_PASTE(x) u##x
#define TEXT(x) TEXT_PASTE(x)
#endif

#define CORE_API __attribute__((visibility("default")))
#define DLL_EXPORT __attribute__((visibility("default")))

#ifndef ARRAY_COUNT
#define ARRAY_COUNT(a) (sizeof(a) / sizeof((a)[0]))
#endif

enum { INDEX_NONE = -1 };
enum ENoInit { E_NoInit = 0 };

template <class T> inline T Max(const T A, const T B) { return (A >= B) ? A : B; }
template <class T> inline T Min(const T A, const T B) { return (A <= B) ? A : B; }
template <class T> inline T Clamp(const T X, const T Lo, const T Hi) { return X < Lo ? Lo : X < Hi ? X : Hi; }
template <class T> inline T Abs(const T A) { return (A >= (T)0) ? A : -A; }
template <class T> inline void Exchange(T& A, T& B) { T Tmp = A; A = B; B = Tmp; }
