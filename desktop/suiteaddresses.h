// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The authors' mail address and the product's web page, as the build sets them (CMake settings
// ZORVANIK_MAIL_ADDRESS and ZORVANIK_WEB_PAGE; link suite_addresses).
#include <QString>
#include <QUrl>

namespace desktop
{

inline QString mailAddress() { return QStringLiteral(ZORVANIK_MAIL_ADDRESS); }
inline QString webPage() { return QStringLiteral(ZORVANIK_WEB_PAGE); }

inline QUrl mailUrl() { return QUrl(QStringLiteral("mailto:") + mailAddress()); }
inline QUrl webPageUrl() { return QUrl(webPage()); }

} // namespace desktop
