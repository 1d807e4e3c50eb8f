// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/resource_export/resourceexport.h"

#include "rules/resource_export/moduleresources.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace
{

[[noreturn]] void throwFileError(int error, const std::string& fileName)
{
    throw std::system_error(error, std::generic_category(), fileName);
}

// Creates the file only if no file of that name exists (no link followed); -1 with EEXIST otherwise.
int createExclusive(const std::string& fileName)
{
    int fd;
    do {
        fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

void writeAll(int fd, const unsigned char* data, std::size_t size, const std::string& fileName)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            ::unlink(fileName.c_str());
            throwFileError(error, fileName);
        }
        data += n;
        size -= std::size_t(n);
    }
}

} // namespace

int32_t TResourceExport::ExportResource()
{
    const resources::Resource* resource = resources::findResource(ResourceCategory, ResourceName);
    if (!resource) {
        if (OnResourceNotFound)
            OnResourceNotFound(*this);
        return ResourceNotFound;
    }
    if (!resource->data || resource->size > std::size_t(INT32_MAX)) {
        if (OnLoadResourceError)
            OnLoadResourceError(*this);
        return ResourceNotLoadable;
    }

    if (Overwrite && ::unlink(ExportFileName.c_str()) != 0 && errno != ENOENT)
        throwFileError(errno, ExportFileName);
    const int fd = createExclusive(ExportFileName);
    if (fd < 0) {
        if (errno != EEXIST || Overwrite)
            throwFileError(errno, ExportFileName);
        if (OnWriteFileError)
            OnWriteFileError(*this);
        return FileExists;
    }
    writeAll(fd, resource->data, resource->size, ExportFileName);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(ExportFileName.c_str());
        throwFileError(error, ExportFileName);
    }
    if (OnSuccess)
        OnSuccess(*this, int32_t(resource->size));
    return Written;
}
