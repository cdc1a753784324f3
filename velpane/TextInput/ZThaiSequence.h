// The Thai sequence rule of the edit controls.
//
// Thai is typed as plain characters; vowels written above or below a consonant and tone
// marks combine with the character before them. A combining character that has nothing it
// may sit on is refused, so the text never holds a mark that cannot be drawn.
//
// Character classes (0 unless the engine language is Thai):
//   1 space   2 consonant   3 SARA AM   4 vowel above or below   5 vowel beside
//   6 BAHT sign, MAIYAMOK   7 Thai digit   8 tone mark   9 THANTHAKHAT   0 anything else
#pragma once

#include "Core.h"

// The class of one code unit, 0 when GLanguageType is not 5 (Thai).
INT ZThaiCharClass(TCHAR C);

// Whether C may follow the text before the caret. Prev is the last character before the
// caret (0 when there is none), PrevPrev the one before it (0 when none). Classes are
// taken with ZThaiCharClass, so outside Thai every character is refused.
UBOOL ZThaiSequenceAllowed(TCHAR C, TCHAR Prev, TCHAR PrevPrev);

// The same over a text: Before holds BeforeLen characters in front of the caret (null or
// 0 for none).
UBOOL ZThaiSequenceAllowedAfter(TCHAR C, const TCHAR* Before, INT BeforeLen);
