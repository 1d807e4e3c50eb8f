// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TResourceExport copies a resource of the running module (see moduleresources.h) into a file. The
// library and the main program each use it for their own documents; it needs no toolkit.
#include <cstdint>
#include <functional>
#include <string>

class TResourceExport
{
public:
    // Results of ExportResource.
    enum Result : int32_t {
        Written = 0,
        ResourceNotFound = 1,
        ResourceNotLoadable = 2,
        FileExists = 4,
    };

    std::string ResourceName;     // resource to copy
    std::string ResourceCategory; // resource type, "rtf" for the documents
    std::string ExportFileName;   // path of the file to write (UTF-8); a bare name is the current folder
    bool Overwrite = false;       // whether an existing file may be replaced

    std::function<void(TResourceExport& sender)> OnResourceNotFound;
    std::function<void(TResourceExport& sender)> OnLoadResourceError;
    std::function<void(TResourceExport& sender)> OnWriteFileError; // the file exists, Overwrite is false
    std::function<void(TResourceExport& sender, int32_t bytesWritten)> OnSuccess;

    // Looks the resource up in the calling module by ResourceCategory and ResourceName and writes its
    // bytes unchanged to ExportFileName. Without Overwrite an existing file (or anything else of that
    // name, a dangling link included) is never touched. With Overwrite the old file is deleted first.
    // A file that cannot be deleted, created or written throws std::system_error whose what() is
    // "<file name>: <system message>"; a partly written file is removed.
    int32_t ExportResource();
};
