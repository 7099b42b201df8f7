// A full disk for a program run under LD_PRELOAD, without root and without a file system of its own: while
// the file FULL_DISK_FLAG names exists, every write, resize and sync of a regular file on the file system
// that holds it fails with ENOSPC, as on a disk with no room left. Other file systems, pipes, sockets and
// terminals pass, so the program still talks to its display and its log on stdout. Take the file away and
// the disk has room again.
//
// The C library's buffered streams write through calls of its own that no preloaded library can take over,
// so they are failed where they reach the file: a stream write, a flush or a close with bytes pending.

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdio_ext.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

// The file is on the full disk: the file system that holds the flag, while the flag is there.
static int FullFile(int fd)
{
    const char* flag = getenv("FULL_DISK_FLAG");
    struct stat full;
    struct stat file;
    int saved = errno;
    int refused = flag && *flag && stat(flag, &full) == 0 && fstat(fd, &file) == 0 && S_ISREG(file.st_mode)
        && file.st_dev == full.st_dev;
    errno = refused ? ENOSPC : saved;
    return refused;
}

static int FullStream(FILE* stream) { return stream && FullFile(fileno(stream)); }

#define REAL(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

ssize_t write(int fd, const void* data, size_t size) { return FullFile(fd) ? -1 : REAL(write)(fd, data, size); }

ssize_t pwrite(int fd, const void* data, size_t size, off_t at)
{
    return FullFile(fd) ? -1 : REAL(pwrite)(fd, data, size, at);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t at)
{
    return FullFile(fd) ? -1 : REAL(pwrite64)(fd, data, size, at);
}

ssize_t writev(int fd, const struct iovec* parts, int count)
{
    return FullFile(fd) ? -1 : REAL(writev)(fd, parts, count);
}

int ftruncate(int fd, off_t size) { return FullFile(fd) ? -1 : REAL(ftruncate)(fd, size); }
int ftruncate64(int fd, off64_t size) { return FullFile(fd) ? -1 : REAL(ftruncate64)(fd, size); }
int fsync(int fd) { return FullFile(fd) ? -1 : REAL(fsync)(fd); }
int fdatasync(int fd) { return FullFile(fd) ? -1 : REAL(fdatasync)(fd); }
int fallocate(int fd, int mode, off_t at, off_t size)
{
    return FullFile(fd) ? -1 : REAL(fallocate)(fd, mode, at, size);
}
int posix_fallocate(int fd, off_t at, off_t size)
{
    return FullFile(fd) ? ENOSPC : REAL(posix_fallocate)(fd, at, size);
}

size_t fwrite(const void* data, size_t size, size_t count, FILE* stream)
{
    return FullStream(stream) ? 0 : REAL(fwrite)(data, size, count, stream);
}

int fputs(const char* text, FILE* stream) { return FullStream(stream) ? EOF : REAL(fputs)(text, stream); }
int fputc(int c, FILE* stream) { return FullStream(stream) ? EOF : REAL(fputc)(c, stream); }

int vfprintf(FILE* stream, const char* format, va_list args)
{
    return FullStream(stream) ? -1 : REAL(vfprintf)(stream, format, args);
}

int fprintf(FILE* stream, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int written = vfprintf(stream, format, args);
    va_end(args);
    return written;
}

// The bytes a stream holds are lost, as they are when the disk refuses them.
int fflush(FILE* stream)
{
    if (stream && __fpending(stream) > 0 && FullStream(stream)) {
        __fpurge(stream);
        return EOF;
    }
    return REAL(fflush)(stream);
}

int fclose(FILE* stream)
{
    int lost = stream && __fpending(stream) > 0 && FullStream(stream);
    if (lost)
        __fpurge(stream);
    int closed = REAL(fclose)(stream);
    if (lost) {
        errno = ENOSPC;
        return EOF;
    }
    return closed;
}
