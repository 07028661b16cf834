// Files for the tests of the readers: a scratch folder that goes away with its contents, and
// the usual hostile files (empty, cut short, random, larger than any real one).
#pragma once

#include <ftw.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace harness {

class TempDir {
public:
    TempDir() {
        char name[] = "/tmp/hortensio-test-XXXXXX";
        if (mkdtemp(name)) path_ = name;
    }
    ~TempDir() {
        if (path_.empty()) return;
        nftw(path_.c_str(), [](const char* file, const struct stat*, int, struct FTW*) { return std::remove(file); },
             8, FTW_DEPTH | FTW_PHYS);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string Path(const std::string& name) const { return path_ + "/" + name; }

    // Writes the bytes as the file `name` and returns its path.
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::string file = Path(name);
        std::FILE* f = std::fopen(file.c_str(), "wb");
        EXPECT_NE(f, nullptr) << file;
        if (!f) return file;
        if (!bytes.empty()) {
            EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
        }
        std::fclose(f);
        return file;
    }
    std::string Write(const std::string& name, const std::string& text) const {
        return Write(name, std::vector<uint8_t>(text.begin(), text.end()));
    }
    // A file of `size` bytes that takes no room on the disk (a hole), to stand for a huge one.
    std::string Sparse(const std::string& name, long long size) const {
        std::string file = Write(name, std::vector<uint8_t>());
        EXPECT_EQ(truncate(file.c_str(), static_cast<off_t>(size)), 0) << file;
        return file;
    }

private:
    std::string path_;
};

// The same random bytes for the same seed.
inline std::vector<uint8_t> RandomBytes(size_t count, unsigned seed) {
    std::vector<uint8_t> bytes(count);
    uint32_t x = seed * 2654435761u + 1;
    for (uint8_t& b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<uint8_t>(x);
    }
    return bytes;
}

// The first half of the bytes.
inline std::vector<uint8_t> CutInHalf(const std::vector<uint8_t>& bytes) {
    return std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
}

}  // namespace harness
