// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes at the place of a start-up entry are read without harm; an entry counts as ours only with
// the mark for its own name; and an Exec line written from any program path reads back as that path.
#include "desktop/desktopentry.h"
#include "desktop/shortcut.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const StartupEntry entry = parseStartupEntry(bytes, QStringLiteral("/a/reminder.desktop"));
    if (!entry.exists)
        std::abort();
    if (entry.ours && !bytes.contains(QByteArrayView("X-Zorvanik-Program")))
        std::abort();

    // The bytes as a program path: the entry written for it reads back whole and ours.
    TShortCut s;
    s.Path = QString::fromUtf8(bytes);
    s.WorkingDirectory = s.Path;
    s.Description = s.Path;
    s.IconLocation = s.Path;
    const QByteArray text = startupEntryText(s, QStringLiteral("/a/reminder.desktop"));
    const StartupEntry written = parseStartupEntry(text, QStringLiteral("/a/reminder.desktop"));
    if (!written.ours || !written.isOn() || written.exec != QStringList{s.Path})
        std::abort();
    const auto keys = desktopentry::readGroup(text);
    if (desktopentry::unescapeValue(keys.value(QStringLiteral("Path"))) != s.Path
        || desktopentry::unescapeValue(keys.value(QStringLiteral("Icon"))) != s.Path)
        std::abort();
    return 0;
}
