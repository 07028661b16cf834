// Crash-safe file replacement: a temporary file beside the target, flushed to the disk and
// renamed over it, so that the old file stays whole until the new one is complete.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/kit.h"

namespace {

std::string TempPathOf(const char* path) { return std::string(path) + ".tmp"; }

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Creates every missing folder of the path's folder; true when the folder exists afterwards.
bool MakeFolders(const std::string& folder) {
    struct stat st;
    if (stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    std::string parent = FolderOf(folder);
    if (parent != folder && parent != "." && parent != "/" && !MakeFolders(parent)) return false;
    if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) return false;
    return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Flushes a folder's entries (the rename) to the disk; failures are ignored, the rename
// itself has happened.
void SyncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

int KitWriteTempFile(const char* path, const void* data, size_t size) {
    if (!path || !*path || (!data && size > 0)) return 0;
    const std::string tmp = TempPathOf(path);
    if (!MakeFolders(FolderOf(path))) return 0;
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return 0;
    const char* p = static_cast<const char*>(data);
    size_t left = size;
    bool ok = true;
    while (left > 0) {
        ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (ok && fsync(fd) != 0) ok = false;
    if (close(fd) != 0) ok = false;
    if (!ok) {
        std::remove(tmp.c_str());
        return -1;
    }
    return 1;
}

int KitCommitTempFile(const char* path) {
    if (!path || !*path) return 0;
    const std::string tmp = TempPathOf(path);
    if (std::rename(tmp.c_str(), path) != 0) {
        std::remove(tmp.c_str());
        return 0;
    }
    SyncFolder(FolderOf(path));
    return 1;
}

void KitDiscardTempFile(const char* path) {
    if (!path || !*path) return;
    std::remove(TempPathOf(path).c_str());
}
