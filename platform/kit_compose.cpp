// Composing ARGB8888 pixels into the back buffer the way SDL's software blitter does: every
// product divided by 255 and cut to a whole number, in the same order, so that a draw composed
// here leaves exactly the pixels the renderer would have left. The work is split in two: the
// source is prepared once for a draw state (colour and alpha modulated, premultiplied), and
// each frame only the last step meets the screen, for runs of pixels that share their alpha.
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/kit_internal.h"

namespace {

// (x * m) / 255 for every x of a byte, one table per factor m.
struct Scale {
    Uint8 of[256];
    explicit Scale(int m) {
        for (int x = 0; x < 256; ++x) of[x] = static_cast<Uint8>(x * m / 255);
    }
};

}  // namespace

void KitComposePrepareRows(const Uint32* src, int srcPitch, Uint32* out, size_t n, int rows, const KitComposeState& st) {
    const Scale r(st.r), g(st.g), b(st.b), a(st.a);  // made once for all the rows
    const bool premultiply = st.kind != kComposeCopy;
    for (int row = 0; row < rows; ++row, out += n) {
        const Uint32* from = reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(src) +
                                                             static_cast<size_t>(row) * static_cast<size_t>(srcPitch));
        for (size_t i = 0; i < n; ++i) {
            const Uint32 s = from[i];
            Uint32 sa = a.of[s >> 24];
            Uint32 sr = r.of[(s >> 16) & 0xFF], sg = g.of[(s >> 8) & 0xFF], sb = b.of[s & 0xFF];
            if (premultiply && sa < 255) {
                sr = sr * sa / 255;
                sg = sg * sa / 255;
                sb = sb * sa / 255;
            }
            // Added pixels leave the screen's alpha as it is.
            if (st.kind == kComposeAdd) sa = 0;
            out[i] = (sa << 24) | (sr << 16) | (sg << 8) | sb;
        }
    }
}

void KitComposePrepare(const Uint32* src, Uint32* out, size_t n, const KitComposeState& st) {
    KitComposePrepareRows(src, 0, out, n, 1, st);
}

void KitComposeBlendRun(Uint32* dst, const Uint32* p, int n, int keep) {
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time in 16-bit lanes; x / 255 is (x * 0x8081) >> 23 for every x the
    // products reach (0 .. 65025).
    const __m128i factor = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i magic = _mm_set1_epi16(static_cast<short>(0x8081));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), factor);
        __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), factor);
        lo = _mm_srli_epi16(_mm_mulhi_epu16(lo, magic), 7);
        hi = _mm_srli_epi16(_mm_mulhi_epu16(hi, magic), 7);
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        // Each channel of the source is at most its alpha, and the kept screen at most 255 less
        // that alpha: the sum never carries into the next byte.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_add_epi8(_mm_packus_epi16(lo, hi), s));
    }
#endif
    const Uint32 k = static_cast<Uint32>(keep);
    for (; i < n; ++i) {
        const Uint32 d = dst[i];
        Uint32 kept = 0;
        for (int shift = 0; shift < 32; shift += 8) kept |= (k * ((d >> shift) & 0xFF) / 255) << shift;
        dst[i] = p[i] + kept;
    }
}

void KitComposeAddRun(Uint32* dst, const Uint32* p, int n) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_adds_epu8(d, s));
    }
#endif
    for (; i < n; ++i) {
        const Uint32 d = dst[i], s = p[i];
        Uint32 out = d & 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            const Uint32 c = ((d >> shift) & 0xFF) + ((s >> shift) & 0xFF);
            out |= (c > 255 ? 255u : c) << shift;
        }
        dst[i] = out;
    }
}
