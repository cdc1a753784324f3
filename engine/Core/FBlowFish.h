// The Blowfish block cipher in ECB mode. A block is 8 bytes read as two 32-bit words in
// big-endian order (the cipher's published byte order, so its published test vectors
// apply byte for byte). Keys are 1 to 56 bytes.
#pragma once

#include "CoreTypes.h"

class CORE_API FBlowFish {
public:
    FBlowFish() = default;
    FBlowFish(const BYTE* Key, INT KeyLength) { Initialize(Key, KeyLength); }

    // Returns 0 (and leaves the cipher unkeyed) when the key is empty or over 56 bytes.
    UBOOL Initialize(const BYTE* Key, INT KeyLength);
    UBOOL IsInitialized() const { return bInitialized; }

    // Work in place on whole blocks; return 0 and change nothing when the length is not
    // a multiple of 8 or the cipher has no key.
    UBOOL Encrypt(BYTE* Data, INT Length) const;
    UBOOL Decrypt(BYTE* Data, INT Length) const;

    void EncryptBlock(DWORD& L, DWORD& R) const;
    void DecryptBlock(DWORD& L, DWORD& R) const;

private:
    DWORD F(DWORD X) const { return ((S[0][X >> 24] + S[1][(X >> 16) & 0xFF]) ^ S[2][(X >> 8) & 0xFF]) + S[3][X & 0xFF]; }
    DWORD P[18] = {};
    DWORD S[4][256] = {};
    UBOOL bInitialized = 0;
};
