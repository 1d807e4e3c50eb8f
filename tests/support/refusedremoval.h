// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A removal the system refuses to any user, and the check of how it is told.
//
// A file reached through /proc/self/fd/N cannot be unlinked by that name (not even by root), so that
// a test sees a removal fail without depending on the user it runs as.
#include "platform/ioerror.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// The name of the open file under /proc/self/fd.
inline QString descriptorName(const QFile& open)
{
    return QStringLiteral("/proc/self/fd/%1").arg(open.handle());
}

// The refused removal is a write error with the system's error number, framed with the reason in the
// interface language (ioerror::reason's words), not the system's English text.
inline void expectRefusalToldInTheInterfaceLanguage(const IoError& e)
{
    EXPECT_EQ(e.action(), IoError::Write);
    EXPECT_NE(e.systemError(), 0);
    EXPECT_TRUE(e.text(true).contains(QStringLiteral("prístup odmietnutý"))) << e.text(true).toStdString();
    EXPECT_TRUE(e.text(false).contains(QStringLiteral("přístup odepřen"))) << e.text(false).toStdString();
}
