// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/privatelibrary.h"

#include <dlfcn.h>
#include <unistd.h>
#include <vector>

namespace privatelibrary
{
namespace
{

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Where to look: the name alone (the caller's run path), beside this code's own object, and beside the
// program file. dlopen searches the run path of the object that calls it; under a sanitizer that is the
// sanitizer's runtime, which has none.
std::vector<std::string> places(const char* name)
{
    std::vector<std::string> out{name};
    Dl_info self{};
    if (dladdr(reinterpret_cast<const void*>(&places), &self) && self.dli_fname && *self.dli_fname == '/')
        out.push_back(folderOf(self.dli_fname) + name);
    char exe[4096];
    if (const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1); length > 0) {
        const std::string folder = folderOf(std::string(exe, std::size_t(length)));
        for (const char* libraries : {"../lib/", "../" ZORVANIK_PRIVATE_LIBDIR "/"})
            out.push_back(folder + libraries + name);
    }
    return out;
}

} // namespace

void* entry(const char* name, const char* entryName, std::string* error)
{
    std::string reason;
    for (const std::string& place : places(name)) {
        if (void* library = dlopen(place.c_str(), RTLD_LAZY | RTLD_LOCAL)) {
            if (void* found = dlsym(library, entryName))
                return found;
            const char* why = dlerror();
            reason = why ? why : entryName;
            break;
        }
        // The first reason, unless a later place holds the file and says why it could not be loaded
        // (a library it needs is missing): that is the one worth telling.
        const char* why = dlerror();
        if (reason.empty() || (place != name && access(place.c_str(), F_OK) == 0))
            reason = why ? why : name;
    }
    if (error)
        *error = reason;
    return nullptr;
}

QString failureText(bool slovak, const QString& reason)
{
    return (slovak ? QStringLiteral("časť programu sa nedá načítať: ") : QStringLiteral("část programu nelze načíst: ")) +
           reason;
}

} // namespace privatelibrary
