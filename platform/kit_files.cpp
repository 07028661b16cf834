// Working directory, profile (ini) files, and what the other platform sources ask of a file.
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_internal.h"

// Answers simple questions about paths and keeps ini settings as a list of text lines.
// KitReadProfile loads a file and KitParseProfile splits it into profile->lines. KitProfileGetInt
// searches those lines and KitProfileSetString edits them in place, both through SectionOf and
// KeyOf, so remarks, blank lines and unknown keys survive a change. An edit reaches the disk only
// when KitWriteProfile is called.
int KitGetCurrentDirectory(int bufferSize, char* buffer) {
    if (!buffer || bufferSize <= 0) return 0;
    if (!getcwd(buffer, static_cast<size_t>(bufferSize))) {
        // A failed getcwd, as with a buffer too short for the path, leaves the contents
        // unspecified, so an empty string is put there.
        buffer[0] = '\0';
        return 0;
    }
    return static_cast<int>(std::strlen(buffer));
}

int KitIsFolder(const char* path) {
    struct stat st;
    return path && stat(path, &st) == 0 && S_ISDIR(st.st_mode) ? 1 : 0;
}

long KitFileSize(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return -1;
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    std::fclose(f);
    return size;
}

bool KitFileReadable(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

namespace {

// Narrows [b, e) from both ends; a line of blanks ends with b == e and gives an empty string. The
// casts matter because isspace is undefined for negative chars, which bytes above 127 may be.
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

// "[name]" -> name, or empty when the line is not a section header.
bool SectionOf(const std::string& line, std::string& name) {
    std::string t = Trim(line);
    // The length test keeps a lone "[" from serving as both brackets and size() - 2 from wrapping.
    // "[]" is still a header, with an empty name; name is untouched on false.
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
    name = Trim(t.substr(1, t.size() - 2));
    return true;
}

// Splits at the first '=', so "a=b=c" gives key "a" and value "b=c". The outputs are written only
// on success.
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

void KitParseProfile(const char* text, size_t size, KitProfile* profile) {
    profile->lines.clear();
    std::string line;
    for (size_t i = 0; i < size; ++i) {
        if (text[i] == '\n') {
            // Dropping the '\r' lets both line endings parse alike, and keeps KitProfileText from
            // writing "\r\r\n".
            if (!line.empty() && line.back() == '\r') line.pop_back();
            profile->lines.push_back(line);
            line.clear();
        } else {
            line.push_back(text[i]);
        }
    }
    if (!line.empty()) {
        if (line.back() == '\r') line.pop_back();
        profile->lines.push_back(line);
    }
}

// Returns 1 when read, 0 when there is no path or no such file, and -1 with a reason when the file
// is refused or fails; the profile is left empty unless 1 is returned.
int KitReadProfile(const char* path, KitProfile* profile, std::string* why) {
    profile->lines.clear();
    if (!path || !*path) return 0;
    FILE* f = std::fopen(path, "rb");
    if (!f) {
        if (errno == ENOENT) return 0;
        if (why) *why = std::strerror(errno);
        return -1;
    }
    // Only a regular file of a sensible size is read; anything else counts as garbage.
    struct stat st;
    const char* refused = nullptr;
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        refused = "not a plain file";
    } else if (st.st_size > kKitMaxProfileBytes) {
        refused = "larger than a settings file can be";
    }
    std::string text;
    if (!refused) {
        char buf[4096];
        size_t n;
        // The size is checked again while reading, since the file may grow after fstat; the loop
        // overshoots the limit by at most one buffer.
        while (text.size() <= static_cast<size_t>(kKitMaxProfileBytes) && (n = std::fread(buf, 1, sizeof buf, f)) > 0)
            text.append(buf, n);
        if (std::ferror(f)) refused = "the file cannot be read";
        if (text.size() > static_cast<size_t>(kKitMaxProfileBytes)) refused = "larger than a settings file can be";
    }
    std::fclose(f);
    if (refused) {
        if (why) *why = refused;
        return -1;
    }
    KitParseProfile(text.data(), text.size(), profile);
    return 1;
}

// The first matching key decides, even if its value is bad. A section that appears twice is
// searched in both places.
int KitProfileGetInt(const KitProfile& profile, const char* section, const char* key, int defaultValue) {
    if (!section || !key) return defaultValue;
    bool inSection = false;
    for (const std::string& line : profile.lines) {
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
        // Trailing text is ignored: "12abc" gives 12, while "abc" leaves end at p and gives the
        // default.
        long n = std::strtol(p, &end, 10);
        if (end == p) return defaultValue;
        if (errno == ERANGE || n > 2147483647L || n < -2147483647L - 1) return defaultValue;
        return static_cast<int>(n);
    }
    return defaultValue;
}

void KitProfileSetString(KitProfile* profile, const char* section, const char* key, const char* value) {
    if (!section || !key || !value) return;
    std::vector<std::string>& lines = profile->lines;
    std::string newLine = std::string(key) + "=" + value;
    bool inSection = false;
    int sectionEnd = -1;  // index after the last line of the matching section
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string name, k, v;
        if (SectionOf(lines[i], name)) {
            // Only the first matching section is edited; KitProfileGetInt meets that one first
            // too, so it finds the new value.
            if (inSection) break;
            inSection = SameName(name, section);
            if (inSection) sectionEnd = static_cast<int>(i) + 1;
            continue;
        }
        if (!inSection) continue;
        // Blank lines don't move the insertion point: with "[a]", "x=1", "", "[b]" it stays 2, so
        // a new key lands right under "x=1".
        if (!Trim(lines[i]).empty()) sectionEnd = static_cast<int>(i) + 1;
        if (KeyOf(lines[i], k, v) && SameName(k, key)) {
            lines[i] = newLine;
            return;
        }
    }
    if (sectionEnd < 0) {
        if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back("");
        lines.push_back(std::string("[") + section + "]");
        lines.push_back(newLine);
    } else {
        lines.insert(lines.begin() + sectionEnd, newLine);
    }
}

std::string KitProfileText(const KitProfile& profile) {
    std::string text;
    for (const std::string& line : profile.lines) text += line + "\r\n";
    return text;
}

int KitWriteProfile(const char* path, const KitProfile& profile, std::string* why) {
    if (!path || !*path) {
        if (why) *why = "no path";
        return 0;
    }
    // Beside the file first, then over it, so a failed write leaves the old file.
    const std::string text = KitProfileText(profile);
    // The commit runs only after the whole text was written beside the file.
    if (KitWriteTempFile(path, text.data(), text.size()) == 1 && KitCommitTempFile(path) == 1) return 1;
    if (why) *why = KitGetFileError() ? std::strerror(KitGetFileError()) : "the file cannot be written";
    return 0;
}
