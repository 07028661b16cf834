// Working directory and profile (ini) files.
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/kit.h"

int KitGetCurrentDirectory(int bufferSize, char* buffer) {
    if (!buffer || bufferSize <= 0) return 0;
    if (!getcwd(buffer, static_cast<size_t>(bufferSize))) {
        buffer[0] = '\0';
        return 0;
    }
    return static_cast<int>(std::strlen(buffer));
}

namespace {

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

bool SameName(const std::string& a, const char* b) {
    size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool ReadLines(const char* path, std::vector<std::string>& lines) {
    lines.clear();
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    std::string line;
    int c;
    while ((c = std::fgetc(f)) != EOF) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(static_cast<char>(c));
        }
    }
    if (!line.empty()) {
        if (line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    std::fclose(f);
    return true;
}

// "[name]" -> name, or empty when the line is not a section header.
bool SectionOf(const std::string& line, std::string& name) {
    std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
    name = Trim(t.substr(1, t.size() - 2));
    return true;
}

bool KeyOf(const std::string& line, std::string& key, std::string& value) {
    size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    std::string t = Trim(line.substr(0, eq));
    if (t.empty() || t[0] == ';' || t[0] == '#') return false;
    key = t;
    value = Trim(line.substr(eq + 1));
    return true;
}

}  // namespace

int KitGetProfileInt(const char* section, const char* key, int defaultValue, const char* path) {
    if (!section || !key || !path || !*path) return defaultValue;
    std::vector<std::string> lines;
    if (!ReadLines(path, lines)) return defaultValue;
    bool inSection = false;
    for (const std::string& line : lines) {
        std::string name, k, v;
        if (SectionOf(line, name)) {
            inSection = SameName(name, section);
            continue;
        }
        if (!inSection || !KeyOf(line, k, v) || !SameName(k, key)) continue;
        // A leading decimal integer; a value without one is garbage and gives the default.
        const char* p = v.c_str();
        char* end = nullptr;
        errno = 0;
        long n = std::strtol(p, &end, 10);
        if (end == p) return defaultValue;
        if (errno == ERANGE || n > 2147483647L || n < -2147483647L - 1) return defaultValue;
        return static_cast<int>(n);
    }
    return defaultValue;
}

int KitWriteProfileString(const char* section, const char* key, const char* value, const char* path) {
    if (!section || !key || !value || !path || !*path) return 0;
    std::vector<std::string> lines;
    ReadLines(path, lines);  // a missing file starts empty
    std::string newLine = std::string(key) + "=" + value;
    bool inSection = false;
    int sectionEnd = -1;  // index after the last line of the matching section
    bool done = false;
    for (size_t i = 0; i < lines.size() && !done; ++i) {
        std::string name, k, v;
        if (SectionOf(lines[i], name)) {
            if (inSection) break;
            inSection = SameName(name, section);
            if (inSection) sectionEnd = static_cast<int>(i) + 1;
            continue;
        }
        if (!inSection) continue;
        if (!Trim(lines[i]).empty()) sectionEnd = static_cast<int>(i) + 1;
        if (KeyOf(lines[i], k, v) && SameName(k, key)) {
            lines[i] = newLine;
            done = true;
        }
    }
    if (!done) {
        if (sectionEnd < 0) {
            if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back("");
            lines.push_back(std::string("[") + section + "]");
            lines.push_back(newLine);
        } else {
            lines.insert(lines.begin() + sectionEnd, newLine);
        }
    }
    // Write beside the file, then rename over it, so a failed write leaves the old file.
    std::string tmp = std::string(path) + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return 0;
    bool ok = true;
    for (const std::string& line : lines) {
        if (std::fputs(line.c_str(), f) < 0 || std::fputs("\r\n", f) < 0) ok = false;
    }
    if (std::fclose(f) != 0) ok = false;
    if (!ok || std::rename(tmp.c_str(), path) != 0) {
        std::remove(tmp.c_str());
        return 0;
    }
    return 1;
}
