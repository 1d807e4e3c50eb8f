// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textfile.h"

#include "platform/cp1250.h"
#include "platform/records.h"

namespace textfile
{

void Lines::add(QStringView line)
{
    m_bytes += cp1250::encode(line);
    m_bytes += "\r\n";
}

void Lines::addEncoded(QByteArrayView line)
{
    m_bytes += line;
    m_bytes += "\r\n";
}

void Lines::save(const QString& path) const
{
    records::saveExport(path, m_bytes);
}

} // namespace textfile
