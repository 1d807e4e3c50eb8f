// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document markup of docgen (described in main.cpp) turned into RTF in code page 1250.
#include <QByteArray>
#include <QString>
#include <optional>

namespace docgen
{

struct MarkupError {
    int line; // 1-based
    QString message;
};

// The RTF document of a markup text, or the first error. The text must be valid UTF-8 already decoded.
struct RtfResult {
    QByteArray rtf;
    std::optional<MarkupError> error;
};
RtfResult markupToRtf(const QString& markup);

// A C++ source, free of Qt, that holds the bytes as an array and defines the resource
// `const resources::Resource <ns>::resource_<name>` of the given type and name.
QByteArray resourceSource(const QByteArray& bytes, const QString& cppNamespace, const QString& type,
                          const QString& name, const QString& origin);

// True when the name can be part of a C++ identifier (letters, digits, '_', not starting with a digit).
bool isIdentifier(const QString& name);

} // namespace docgen
