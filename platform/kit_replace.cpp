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

// The error number of the last failed write or commit, 0 after a success.
int s_lastError = 0;

// Records why a step failed (the error number it left) and gives the failure's result.
int Failed(int result, int error) {
    s_lastError = error != 0 ? error : EIO;
    return result;
}

std::string TempPathOf(const char* path) { return std::string(path) + ".tmp"; }

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Creates every missing folder of the path's folder; true when the folder exists afterwards,
// else false with errno telling why (ENOTDIR when a file stands in its place).
bool MakeFolders(const std::string& folder) {
    struct stat st;
    if (stat(folder.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return true;
        errno = ENOTDIR;
        return false;
    }
    std::string parent = FolderOf(folder);
    if (parent != folder && parent != "." && parent != "/" && !MakeFolders(parent)) return false;
    if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) return false;
    if (stat(folder.c_str(), &st) != 0) return false;
    if (S_ISDIR(st.st_mode)) return true;
    errno = ENOTDIR;
    return false;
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
    if (!path || !*path || (!data && size > 0)) return Failed(0, EINVAL);
    const std::string tmp = TempPathOf(path);
    if (!MakeFolders(FolderOf(path))) return Failed(0, errno);
    // Truncated: a longer file left at the temporary name must not lengthen this one.
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return Failed(0, errno);
    const char* p = static_cast<const char*>(data);
    size_t left = size;
    int error = 0;
    while (left > 0) {
        ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (error == 0 && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        std::remove(tmp.c_str());
        return Failed(-1, error);
    }
    s_lastError = 0;
    return 1;
}

int KitCommitTempFile(const char* path) {
    if (!path || !*path) return Failed(0, EINVAL);
    const std::string tmp = TempPathOf(path);
    if (std::rename(tmp.c_str(), path) != 0) {
        const int error = errno;
        std::remove(tmp.c_str());
        return Failed(0, error);
    }
    SyncFolder(FolderOf(path));
    s_lastError = 0;
    return 1;
}

int KitGetFileError() { return s_lastError; }

void KitDiscardTempFile(const char* path) {
    if (!path || !*path) return;
    std::remove(TempPathOf(path).c_str());
}
