/*
 * Replaces a file's contents by filling a uniquely named sibling and renaming it over the target,
 * so a reader of the path finds either the old bytes or the new ones. The sibling sits in the
 * target's own folder because rename cannot cross file systems. A missing folder is detected
 * first, which lets callers tell it apart from the other failures.
 */
#include "host/FileReplace.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool WriteAll(int fd, const uint8_t* bytes, size_t size) {
    while (size > 0) {
        // write may take fewer bytes than asked or be interrupted by a signal, so the loop
        // advances by what was taken and retries on EINTR.
        ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

PegWriteResult ReplaceFileContents(const std::string& path, const uint8_t* bytes, size_t size) {
    if (path.empty() || path.back() == '/') return PegWriteResult::Failed;
    if (!IsFolder(FolderOf(path))) return PegWriteResult::NoFolder;
    std::string temporary = path + ".XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) return PegWriteResult::Failed;
    // mkstemp creates the file with mode 0600, which the rename would carry over to the target.
    bool written = ::fchmod(fd, 0644) == 0 && WriteAll(fd, bytes, size);
    // A failed close can lose data that write accepted, so it counts as a failed write.
    written = (::close(fd) == 0) && written;
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0) return PegWriteResult::Written;
    ::unlink(temporary.c_str());
    return PegWriteResult::Failed;
}

bool CreateOneFolder(const std::string& path) {
    if (path.empty()) return false;
    // EEXIST is also reported for a plain file of that name, hence the folder check that follows.
    if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) return false;
    return IsFolder(path);
}
