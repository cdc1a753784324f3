// Writing RGBA images as PNG files for the content generators (plain libpng, no engine).
#pragma once

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct FToolImage {
    int Width = 0, Height = 0;
    std::vector<uint8_t> RGBA;  // Width * Height * 4, R G B A

    FToolImage(int W, int H) : Width(W), Height(H), RGBA((size_t)W * H * 4, 0) {}
    uint8_t* At(int X, int Y) { return &RGBA[((size_t)Y * Width + X) * 4]; }
    void Set(int X, int Y, uint8_t R, uint8_t G, uint8_t B, uint8_t A) {
        if (X < 0 || Y < 0 || X >= Width || Y >= Height) return;
        uint8_t* P = At(X, Y);
        P[0] = R; P[1] = G; P[2] = B; P[3] = A;
    }
};

// Returns false (after a message on stderr) when the file cannot be written.
inline bool ToolWritePNG(const std::string& Path, const FToolImage& Img) {
    FILE* F = fopen(Path.c_str(), "wb");
    if (!F) {
        fprintf(stderr, "cannot create %s\n", Path.c_str());
        return false;
    }
    png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop Info = Png ? png_create_info_struct(Png) : nullptr;
    if (!Png || !Info || setjmp(png_jmpbuf(Png))) {
        png_destroy_write_struct(&Png, Info ? &Info : nullptr);
        fclose(F);
        fprintf(stderr, "cannot write %s\n", Path.c_str());
        return false;
    }
    png_init_io(Png, F);
    png_set_IHDR(Png, Info, Img.Width, Img.Height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(Png, Info);
    for (int y = 0; y < Img.Height; y++) png_write_row(Png, (png_const_bytep)&Img.RGBA[(size_t)y * Img.Width * 4]);
    png_write_end(Png, nullptr);
    png_destroy_write_struct(&Png, &Info);
    return fclose(F) == 0;
}
