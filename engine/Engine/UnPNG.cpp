// PNG reading and writing through libpng. libpng reports errors by longjmp; every libpng
// call runs inside the function that set the jump point, and nothing with a destructor
// is created between setjmp and the calls, so a bad file unwinds cleanly.
#include "UnPNG.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>
#include <vector>

#include "UnFile.h"

namespace {

struct FPngReadSource {
    const BYTE* Data;
    size_t Size;
    size_t Pos;
};

struct FPngErrorText {
    char Text[256];
};

// Copies libpng's message into the caller's buffer, truncated to 255 characters, then jumps back
// to the setjmp in DecodeRaw or EncodeRaw. It never returns to libpng.
void PngError(png_structp Png, png_const_charp Message) {
    FPngErrorText* Err = (FPngErrorText*)png_get_error_ptr(Png);
    if (Err) {
        std::strncpy(Err->Text, Message ? Message : "unknown error", sizeof(Err->Text) - 1);
        Err->Text[sizeof(Err->Text) - 1] = 0;
    }
    png_longjmp(Png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

void PngRead(png_structp Png, png_bytep Out, png_size_t Count) {
    FPngReadSource* Src = (FPngReadSource*)png_get_io_ptr(Png);
    // A read past the data raises a libpng error instead of copying, so memcpy never reads beyond
    // Size.
    if (Src->Pos + Count > Src->Size) png_error(Png, "file is truncated");
    std::memcpy(Out, Src->Data + Src->Pos, Count);
    Src->Pos += Count;
}

void PngWrite(png_structp Png, png_bytep In, png_size_t Count) {
    std::vector<BYTE>* Out = (std::vector<BYTE>*)png_get_io_ptr(Png);
    Out->insert(Out->end(), In, In + Count);
}

// The output is a memory vector, so there is nothing to flush.
void PngFlush(png_structp) {}

// The libpng part of decoding, kept free of C++ objects with destructors. Pixels has room
// for the W x H image the header announced; the image read must be that size.
bool DecodeRaw(FPngReadSource* Src, FPngErrorText* Err, png_uint_32 W, png_uint_32 H, bool bIgnoreChecksums,
               BYTE* Pixels) {
    png_structp Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, Err, PngError, PngWarning);
    if (!Png) return false;
    png_infop Info = png_create_info_struct(Png);
    // The pointer is volatile so that the error branch sees the value assigned after setjmp and
    // frees the rows.
    png_bytep* volatile Rows = nullptr;
    if (!Info || setjmp(png_jmpbuf(Png))) {
        png_destroy_read_struct(&Png, Info ? &Info : nullptr, nullptr);
        free(Rows);
        return false;
    }
    png_set_read_fn(Png, Src, PngRead);
    // Refuse absurd sizes before allocating (a hostile header), and bound what a chunk
    // may make libpng allocate.
    png_set_user_limits(Png, PNG_MAX_SIDE, PNG_MAX_SIDE);
    png_set_chunk_malloc_max(Png, 8 << 20);
    if (bIgnoreChecksums) {
        png_set_crc_action(Png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
        png_set_option(Png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    }
    png_read_info(Png, Info);
    png_uint_32 Width = png_get_image_width(Png, Info), Height = png_get_image_height(Png, Info);
    // Pixels was sized from the header read earlier. A differing size here would make the row
    // pointers wrong, so decoding stops.
    if (Width != W || Height != H) png_error(Png, "the header changed its size");
    int BitDepth = png_get_bit_depth(Png, Info), ColorType = png_get_color_type(Png, Info);
    // Each step below moves the image toward 8-bit BGRA: 16-bit samples are cut to 8, palette and
    // gray become RGB, tRNS becomes alpha, and images without alpha get an opaque 0xFF filler.
    if (BitDepth == 16) png_set_strip_16(Png);
    if (ColorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(Png);
    if (ColorType == PNG_COLOR_TYPE_GRAY && BitDepth < 8) png_set_expand_gray_1_2_4_to_8(Png);
    if (png_get_valid(Png, Info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(Png);
    if (ColorType == PNG_COLOR_TYPE_GRAY || ColorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(Png);
    if (!(ColorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(Png, Info, PNG_INFO_tRNS))
        png_set_filler(Png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(Png);  // BGRA in memory, the surface order
    // Lets png_read_image run every interlace pass, so interlaced files fill the same rows.
    png_set_interlace_handling(Png);
    png_read_update_info(Png, Info);
    // After the transforms every layout must give 4 bytes per pixel. For example, a width of 100
    // must give 400 bytes per row.
    if (png_get_rowbytes(Png, Info) != (size_t)Width * 4) png_error(Png, "unsupported pixel layout");
    Rows = (png_bytep*)malloc(sizeof(png_bytep) * Height);
    if (!Rows) png_error(Png, "out of memory");
    // Each row points straight into the caller's buffer at y * Width * 4.
    for (png_uint_32 y = 0; y < Height; y++) Rows[y] = Pixels + (size_t)y * Width * 4;
    png_read_image(Png, Rows);
    png_read_end(Png, nullptr);
    png_destroy_read_struct(&Png, &Info, nullptr);
    free(Rows);
    return true;
}

bool EncodeRaw(std::vector<BYTE>* Out, FPngErrorText* Err, const BYTE* BGRA, INT Width, INT Height) {
    png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, Err, PngError, PngWarning);
    if (!Png) return false;
    png_infop Info = png_create_info_struct(Png);
    png_bytep* volatile Rows = nullptr;
    if (!Info || setjmp(png_jmpbuf(Png))) {
        png_destroy_write_struct(&Png, Info ? &Info : nullptr);
        free(Rows);
        return false;
    }
    png_set_write_fn(Png, Out, PngWrite, PngFlush);
    png_set_IHDR(Png, Info, Width, Height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(Png, Info);
    // Set after the header: the rows are taken as BGRA and stored in the file as RGBA.
    png_set_bgr(Png);
    Rows = (png_bytep*)malloc(sizeof(png_bytep) * Height);
    if (!Rows) png_error(Png, "out of memory");
    for (INT y = 0; y < Height; y++) Rows[y] = (png_bytep)(BGRA + (size_t)y * Width * 4);
    png_write_image(Png, Rows);
    png_write_end(Png, nullptr);
    png_destroy_write_struct(&Png, &Info);
    free(Rows);
    return true;
}

}  // namespace

UBOOL appReadPNGSize(const BYTE* Data, size_t Size, INT& OutWidth, INT& OutHeight) {
    OutWidth = OutHeight = 0;
    // Signature, then the IHDR chunk: length 13, type, width and height (big-endian).
    if (!Data || Size < 24 || png_sig_cmp((png_const_bytep)Data, 0, 8) != 0 || std::memcmp(Data + 12, "IHDR", 4) != 0)
        return 0;
    auto BE32 = [&](size_t At) {
        return ((DWORD)Data[At] << 24) | ((DWORD)Data[At + 1] << 16) | ((DWORD)Data[At + 2] << 8) | Data[At + 3];
    };
    const DWORD W = BE32(16), H = BE32(20);
    // Zero sizes are refused, and so are values above 0x7FFFFFFF so that they fit an INT.
    if (W == 0 || H == 0 || W > 0x7FFFFFFF || H > 0x7FFFFFFF) return 0;
    OutWidth = (INT)W;
    OutHeight = (INT)H;
    return 1;
}

UBOOL appDecodePNG(const BYTE* Data, size_t Size, INT& OutWidth, INT& OutHeight, TArray<BYTE>& OutBGRA, FString& Error,
                   const FPNGReadOptions& Options) {
    OutWidth = OutHeight = 0;
    OutBGRA.Empty();
    if (!Data || Size < 8 || png_sig_cmp((png_const_bytep)Data, 0, 8) != 0) {
        Error = TEXT("not a PNG file");
        return 0;
    }
    // Every chunk must lie inside the file: libpng takes memory for a chunk by the length its
    // header claims, so a hostile length would cost gigabytes before the data runs out.
    for (size_t Pos = 8; Pos + 8 <= Size;) {
        const size_t Length =
            (size_t)Data[Pos] << 24 | (size_t)Data[Pos + 1] << 16 | (size_t)Data[Pos + 2] << 8 | Data[Pos + 3];
        if (Length > Size - Pos - 8 || Size - Pos - 8 - Length < 4) {
            Error = TEXT("a chunk runs past the end of the file");
            return 0;
        }
        if (std::memcmp(Data + Pos + 4, "IEND", 4) == 0) break;
        Pos += 12 + Length;
    }
    INT W = 0, H = 0;
    if (!appReadPNGSize(Data, Size, W, H)) {
        Error = TEXT("no image header");
        return 0;
    }
    if (W > PNG_MAX_SIDE || H > PNG_MAX_SIDE) {
        Error = FString::Printf(TEXT("%dx%d is larger than %dx%d"), W, H, (INT)PNG_MAX_SIDE, (INT)PNG_MAX_SIDE);
        return 0;
    }
    // Computed in 64 bits so that sides up to the limits cannot overflow. For example, 1000 x 1000
    // needs 4000000 bytes.
    const SQWORD Bytes = (SQWORD)W * H * 4;
    if (Bytes > Options.MaxPixelBytes) {
        Error = FString::Printf(TEXT("%dx%d needs %I64d bytes, more than the %I64d allowed"), W, H, Bytes,
                                Options.MaxPixelBytes);
        return 0;
    }
    // The pixels go straight into the result: no second copy of a large image.
    try {
        OutBGRA.GetStd().resize((size_t)Bytes);
    } catch (const std::bad_alloc&) {
        OutBGRA.Empty();
        Error = FString::Printf(TEXT("%dx%d: out of memory"), W, H);
        return 0;
    }
    FPngReadSource Src{Data, Size, 0};
    FPngErrorText Err{};
    if (!DecodeRaw(&Src, &Err, (png_uint_32)W, (png_uint_32)H, Options.bIgnoreChecksums != 0, OutBGRA.GetData())) {
        OutBGRA.Empty();
        // The message is empty when decoding failed before libpng reported anything, for example
        // when its structures could not be created.
        Error = appFromUTF8(Err.Text[0] ? Err.Text : "cannot decode");
        return 0;
    }
    OutWidth = W;
    OutHeight = H;
    return 1;
}

UBOOL appEncodePNG(const BYTE* BGRA, INT Width, INT Height, TArray<BYTE>& OutPNG, FString& Error) {
    OutPNG.Empty();
    if (!BGRA || Width <= 0 || Height <= 0) {
        Error = TEXT("empty image");
        return 0;
    }
    std::vector<BYTE> Out;
    FPngErrorText Err{};
    if (!EncodeRaw(&Out, &Err, BGRA, Width, Height)) {
        Error = appFromUTF8(Err.Text[0] ? Err.Text : "cannot encode");
        return 0;
    }
    // Moves the encoded vector into the array's storage. The array stays empty on every failure.
    OutPNG.GetStd() = std::move(Out);
    return 1;
}

UBOOL appLoadPNG(const TCHAR* Filename, INT& OutWidth, INT& OutHeight, TArray<BYTE>& OutBGRA, FString& Error,
                 const FPNGReadOptions& Options) {
    OutWidth = OutHeight = 0;
    OutBGRA.Empty();
    TArray<BYTE> Bytes;
    FString Problem;
    if (!appReadContentFile(Bytes, Filename, Problem)) {
        // The reader's problem text is given after "the file ".
        Error = FString::Printf(TEXT("the file %s"), *Problem);
        return 0;
    }
    return appDecodePNG(Bytes.GetData(), (size_t)Bytes.Num(), OutWidth, OutHeight, OutBGRA, Error, Options);
}

// BGRA must hold Width * Height * 4 bytes, rows top to bottom.
UBOOL appSavePNG(const TCHAR* Filename, const BYTE* BGRA, INT Width, INT Height, FString& Error, DWORD WriteFlags) {
    TArray<BYTE> Png;
    if (!appEncodePNG(BGRA, Width, Height, Png, Error)) return 0;
    FArchive* Ar = GFileManager->CreateFileWriter(Filename, WriteFlags);
    if (!Ar) {
        Error = TEXT("cannot create the file");
        return 0;
    }
    Ar->Serialize(Png.GetData(), Png.Num());
    // The file's success is decided by Close. The writer is deleted either way, and Error is set
    // only on failure.
    const UBOOL bOk = Ar->Close();
    delete Ar;
    if (!bOk) Error = TEXT("cannot write the file");
    return bOk;
}
