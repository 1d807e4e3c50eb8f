// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// docgen: turns a document written in a small UTF-8 markup into an RTF file in code page 1250 and into
// a C++ source that embeds the RTF's bytes as a resource of the module (see moduleresources.h). It runs
// at build time (CMake function zorvanik_embed_documents); nothing it writes is committed.
//
//   docgen --name NAME --namespace NS [--type RTF] --rtf OUT.rtf --cpp OUT.cpp INPUT.txt
//
// Markup, one paragraph per line (a line ends with LF or CR LF; a leading byte-order mark is skipped):
//
//   # Text          heading: Arial bold, 13 points
//   Text            paragraph: Arial regular, 11 points
//   1.1<TAB>Name    entry: a paragraph whose tab is kept as a tab (day.month, a tab, the name)
//   - Text          bullet line: a paragraph that begins with a bullet, its further lines indented
//   (empty line)    an empty paragraph, for spacing
//
// Inline, on any line: **bold** and *italic* (each must be closed on the same line; in a heading **
// changes nothing); a backslash takes the next character literally: \* \# \\. A line that begins with a
// literal "# " is written "\# ", one that begins with a literal "- " is written "\- ". Every
// character must have a code page 1250 form, and no control character but the tab may appear; any
// fault stops the build with "file:line: message".
//
// The RTF: {\rtf1\ansi\ansicpg1250 ...} with one font, Arial (\fcharset238); each line is
// \pard\plain\f0\fs26\b (heading), \pard\plain\f0\fs22\fi-140\li140 \'95 (bullet line) or
// \pard\plain\f0\fs22 (others), its text, \par. The text is escaped as the suite's RTF writer does it
// (rtf::escapeText): letters above 0x7F as \'xx escapes of their code page 1250 byte.
//
// The C++ source defines `const resources::Resource NS::resource_NAME` of type TYPE and name NAME.
#include "platform/records.h"
#include "tools/docgen/markup.h"

#include <QStringDecoder>
#include <QStringList>
#include <cstdio>

namespace
{

int fail(const QString& message)
{
    std::fprintf(stderr, "docgen: %s\n", qPrintable(message));
    return 1;
}

bool isNamespace(const QString& ns)
{
    const QStringList parts = ns.split(QStringLiteral("::"));
    for (const QString& part : parts) {
        if (!docgen::isIdentifier(part))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QString name, cppNamespace, type = QStringLiteral("RTF"), rtfPath, cppPath, input;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        auto value = [&](QString& target) {
            if (i + 1 >= argc)
                return false;
            target = QString::fromLocal8Bit(argv[++i]);
            return true;
        };
        bool ok = true;
        if (arg == u"--name")
            ok = value(name);
        else if (arg == u"--namespace")
            ok = value(cppNamespace);
        else if (arg == u"--type")
            ok = value(type);
        else if (arg == u"--rtf")
            ok = value(rtfPath);
        else if (arg == u"--cpp")
            ok = value(cppPath);
        else if (input.isEmpty() && !arg.startsWith(u"--"))
            input = arg;
        else
            ok = false;
        if (!ok)
            return fail(QStringLiteral("unexpected argument \"%1\"").arg(arg));
    }
    if (input.isEmpty() || (rtfPath.isEmpty() && cppPath.isEmpty()))
        return fail(QStringLiteral("usage: docgen --name NAME --namespace NS [--type RTF] --rtf OUT.rtf "
                                   "--cpp OUT.cpp INPUT.txt"));
    if (!cppPath.isEmpty() &&
        (!docgen::isIdentifier(name) || !docgen::isIdentifier(type) || !isNamespace(cppNamespace)))
        return fail(QStringLiteral("--name, --type and --namespace must be C++ identifiers"));

    QByteArray bytes;
    try {
        bool exists = false;
        bytes = records::readWholeFile(input, &exists);
        if (!exists)
            return fail(QStringLiteral("%1: no such file").arg(input));
    } catch (const IoError& e) {
        return fail(e.message());
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return fail(QStringLiteral("%1: not valid UTF-8").arg(input));

    const docgen::RtfResult result = docgen::markupToRtf(text);
    if (result.error)
        return fail(
            QStringLiteral("%1:%2: %3").arg(input).arg(result.error->line).arg(result.error->message));

    try {
        if (!rtfPath.isEmpty())
            records::saveAtomically(rtfPath, result.rtf);
        const QString origin = input.section(u'/', -1);
        if (!cppPath.isEmpty())
            records::saveAtomically(cppPath,
                                    docgen::resourceSource(result.rtf, cppNamespace, type, name, origin));
    } catch (const IoError& e) {
        return fail(e.message());
    }
    return 0;
}
