// The picture generator: draws every sheet of the game, packs it into its ".enc" file and
// writes a contact sheet of it, plus the window icon and a sample of the made hero's portrait.
// Usage: pictures <material dir> <contact sheet dir>
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "tools/pictures/art.h"
#include "tools/pictures/enc_pack.h"
#include "tools/pictures/sheets.h"

using namespace art;

namespace {

void MakeDirs(const std::string& path) {
    std::string part;
    for (size_t i = 0; i < path.size(); ++i) {
        part.push_back(path[i]);
        if (path[i] == '/' || i + 1 == path.size()) mkdir(part.c_str(), 0755);
    }
}

// A 24-bit bottom-up BMP file of the canvas.
std::vector<uint8_t> ToBmp(const Canvas& c) {
    const int rowBytes = (c.w * 3 + 3) & ~3;
    const uint32_t dataSize = static_cast<uint32_t>(rowBytes) * c.h;
    std::vector<uint8_t> out(54 + dataSize, 0);
    auto put32 = [&](size_t at, uint32_t v) { encpack::PutWord(out, at, v); };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, static_cast<uint32_t>(out.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(c.w));
    put32(22, static_cast<uint32_t>(c.h));
    out[26] = 1;
    out[28] = 24;
    put32(34, dataSize);
    put32(38, 2835);
    put32(42, 2835);
    for (int y = 0; y < c.h; ++y) {
        uint8_t* row = out.data() + 54 + static_cast<size_t>(c.h - 1 - y) * rowBytes;
        for (int x = 0; x < c.w; ++x) {
            Color p = c.Get(x, y);
            row[x * 3] = static_cast<uint8_t>(B(p));
            row[x * 3 + 1] = static_cast<uint8_t>(G(p));
            row[x * 3 + 2] = static_cast<uint8_t>(R(p));
        }
    }
    return out;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// The file's bytes, or nothing when it cannot be read.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    uint8_t buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    return bytes;
}

bool SavePng(const Canvas& c, const std::string& path, bool keyVisible) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    for (int y = 0; y < c.h; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < c.w; ++x) {
            Color p = c.Get(x, y);
            row[x] = (p == c.key && !keyVisible) ? 0u : (0xFF000000u | p);
        }
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// The sheet laid out in columns of at most 960 rows, key pixels in slate, for looking at.
Canvas ContactSheet(const Canvas& c) {
    const int rows = 960, gap = 6;
    int columns = (c.h + rows - 1) / rows;
    int height = c.h < rows ? c.h : rows;
    Canvas out(columns * (c.w + gap) - gap, height, 0x000000);
    out.Fill(0, 0, out.w, out.h, 0x101018);
    for (int col = 0; col < columns; ++col)
        for (int y = 0; y < height && col * rows + y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                Color p = c.Get(x, col * rows + y);
                bool stripe = ((x + y) / 4) % 2 == 0;
                out.Set(col * (c.w + gap) + x, y, p == c.key ? (stripe ? 0x22222c : 0x26262f) : p);
            }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: pictures <material dir> <contact sheet dir>\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    const std::string material = argv[1];
    const std::string contact = argv[2];
    MakeDirs(material + "/picture/enc");
    MakeDirs(material + "/picture/bmp");
    MakeDirs(contact);
    bool ok = true;
    size_t packedTotal = 0, rawTotal = 0;
    for (const SheetDef& def : AllSheets()) {
        const SheetFile& file = kSheetFiles[def.sheet];
        Canvas c(file.width, file.height, file.key);
        def.draw(c);
        std::vector<uint8_t> bmp = ToBmp(c);
        std::vector<uint8_t> enc = encpack::Pack(bmp);
        rawTotal += bmp.size();
        packedTotal += enc.size();
        ok &= WriteFile(material + "/picture/enc/" + file.file, enc);
        std::string name = file.file;
        name = name.substr(0, name.find('.'));
        ok &= SavePng(ContactSheet(c), contact + "/" + name + ".png", true);
        if (name == "at16") {
            // The battle effects are drawn additively: shown as light added to a dark field.
            Canvas lit(c.w, c.h, 0x000000);
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    Color p = c.Get(x, y), bg = ((x / 32 + y / 32) % 2) ? 0x1a1c28 : 0x222433;
                    lit.Set(x, y, p == c.key ? bg : Rgb(R(bg) + R(p), G(bg) + G(p), B(bg) + B(p)));
                }
            ok &= SavePng(lit, contact + "/at16_additive.png", true);
        }
    }
    // The made hero's portrait picture is the player's own: when
    // material/picture/bmp/Character80FaceEdit.bmp exists, every screen shows it in place of the
    // face chosen at the guild. None ships, so the chosen face shows; the sample lies beside the
    // contact sheets for a player to copy and paint over. Earlier builds put the sample into the
    // material folder: it goes, unless someone has painted over it.
    Canvas face = DrawHeroFace();
    const std::vector<uint8_t> sample = ToBmp(face);
    ok &= WriteFile(contact + "/Character80FaceEdit.bmp", sample);
    ok &= SavePng(face, contact + "/Character80FaceEdit.png", true);
    const std::string shipped = material + "/picture/bmp/Character80FaceEdit.bmp";
    if (ReadFile(shipped) == sample) std::remove(shipped.c_str());
    // The area palettes with sample tiles, for the artists of the later sheets.
    {
        const auto& areas = AreaPalettes();
        Canvas sheet(560, static_cast<int>(areas.size()) * 40 + 8, 0xFE01FE);
        sheet.Fill(0, 0, sheet.w, sheet.h, 0x101018);
        for (size_t a = 0; a < areas.size(); ++a) {
            const AreaPalette& p = areas[a];
            int y = 8 + static_cast<int>(a) * 40;
            Canvas tiles(96, 32, 0xFE01FE);
            DrawWallTile(tiles, 0, 0, p, static_cast<int>(a));
            DrawWallTile(tiles, 16, 0, p, static_cast<int>(a) + 20);
            DrawFloorTile(tiles, 32, 0, p, static_cast<int>(a));
            DrawFloorTile(tiles, 48, 0, p, static_cast<int>(a) + 20);
            DrawWaterTile(tiles, 64, 0, p, static_cast<int>(a));
            DrawWaterTile(tiles, 80, 0, p, static_cast<int>(a));
            for (int j = 0; j < 16; ++j)
                for (int i = 0; i < 96; ++i) tiles.Set(i, 16 + j, tiles.Get(i, j));
            for (int j = 0; j < 32; ++j)
                for (int i = 0; i < 96; ++i) sheet.Fill(8 + 2 * i, y + j, 2, 1, tiles.Get(i, j));
            int x = 208;
            for (const auto* ramp : {&p.wall, &p.floor, &p.water, &p.accent})
                for (Color col : *ramp) {
                    sheet.Fill(x, y + 12, 10, 10, col);
                    x += 11;
                }
            Text(sheet, p.name, kGothicFont, 12, 400, y + 10, 0xffffff, 0x000000);
        }
        ok &= SavePng(sheet, contact + "/palettes.png", true);
    }
    Canvas icon = DrawIcon();
    ok &= SavePng(icon, material + "/picture/icon103.png", false);
    CloseFonts();
    SDL_Quit();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("pictures: %zu bytes of image files packed to %zu (%.1f%%) in %.2f s\n", rawTotal, packedTotal,
                rawTotal ? 100.0 * packedTotal / rawTotal : 0.0, seconds);
    if (!ok) std::fprintf(stderr, "pictures: could not write every file\n");
    return ok ? 0 : 1;
}
