#include "app/folder_write_check.h"

#include "platform/base/files.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool DiskFull(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

// The file descriptor is closed however the check ends.
class FileHandle {
public:
    explicit FileHandle(int fd)
        : m_fd(fd)
    {
    }
    ~FileHandle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Get() const { return m_fd; }
    // Closes now: a network or delayed-allocation filesystem may report a full disk only here.
    bool Close()
    {
        int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd { -1 };
};

// Writes the bytes; the errno of the failure when it fails, else 0.
int WriteProbe(const std::string& path)
{
    FileHandle file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (file.Get() < 0)
        return errno;
    const std::vector<char> chunk(64 * 1024, '\0');
    for (std::size_t written = 0; written < kFolderCheckBytes;) {
        ssize_t now = ::write(file.Get(), chunk.data(), std::min(chunk.size(), kFolderCheckBytes - written));
        if (now < 0 && errno == EINTR)
            continue;
        if (now <= 0)
            return now < 0 ? errno : ENOSPC;
        written += std::size_t(now);
    }
    // No sync: the written bytes already took the disk's room, and a sync would cost every start the
    // disk's own time, twice.
    if (!file.Close())
        return errno;
    return 0;
}

} // namespace

FolderWrite CheckFolderWrite(const std::string& folder)
{
    std::string probe = TemporaryFileFor((std::filesystem::path(folder) / ".write-check").string());
    int error = WriteProbe(probe);
    ::unlink(probe.c_str());
    if (error == 0)
        return FolderWrite::Writable;
    return DiskFull(error) ? FolderWrite::Full : FolderWrite::ReadOnly;
}

std::string FolderWriteMessage(const char* what, const std::string& folder, FolderWrite result)
{
    std::string text = std::string(what) + "“" + folder + "”";
    if (result == FolderWrite::Full)
        text += "所在的磁盘已满，无法写入";
    else
        text += "不能写入（只读，或没有写入权限）";
    text += "。学习记录、学习页面和设置都保存在这里，程序无法运行，现在退出。\r\n";
    if (result == FolderWrite::Full)
        text += "请清理这个磁盘，腾出空间后再启动本程序。";
    else
        text += "请让这个文件夹可以写入，或者把程序文件夹复制到可以写入的地方，用 --program-folder 指定它启动本程序。";
    return text;
}
