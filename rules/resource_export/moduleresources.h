// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The resources of the running module: byte arrays compiled into a program or a shared library and
// found by type and name, as a Windows module finds its own resources.
//
// Each module (libdorvex.so, a program) links its own copy of this static library; in a shared library
// its symbols stay hidden, so every module has its own registry and finds only the resources it
// registered itself. A module registers its tables once before the first lookup; the function that
// zorvanik_embed_documents generates (NAMESPACE::registerDocuments) does that.
#include <cstddef>
#include <span>
#include <string_view>

namespace resources
{

struct Resource {
    std::string_view type; // "RTF"; matched without regard to case
    std::string_view name; // "STATNESK"; matched without regard to case
    // The bytes; a resource without data (null) exists but cannot be loaded.
    const unsigned char* data = nullptr;
    std::size_t size = 0;
};

// Adds resources to this module's registry. The resources must live as long as the module (static
// tables). Registering the same resource again changes nothing. Safe from any thread.
void registerResource(const Resource& resource);
void registerResources(std::span<const Resource* const> table);

// The resource of this module with that type and name (ASCII letters matched without regard to case),
// or null. Where several match, the first registered wins.
const Resource* findResource(std::string_view type, std::string_view name);

} // namespace resources
