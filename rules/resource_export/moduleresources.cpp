// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/resource_export/moduleresources.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace resources
{
namespace
{

struct Registry {
    std::mutex mutex;
    std::vector<const Resource*> entries;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

void registerResource(const Resource& resource)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (std::find(r.entries.begin(), r.entries.end(), &resource) == r.entries.end())
        r.entries.push_back(&resource);
}

void registerResources(std::span<const Resource* const> table)
{
    for (const Resource* resource : table)
        registerResource(*resource);
}

const Resource* findResource(std::string_view type, std::string_view name)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    for (const Resource* resource : r.entries) {
        if (equalIgnoringCase(resource->type, type) && equalIgnoringCase(resource->name, name))
            return resource;
    }
    return nullptr;
}

} // namespace resources
