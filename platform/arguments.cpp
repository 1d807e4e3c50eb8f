// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/arguments.h"

#include "platform/paths.h"

#include <QByteArrayView>

namespace arguments
{
namespace
{

// Qt's options that take a value, and those that stand alone (QGuiApplication and QApplication).
constexpr const char* kToolkitValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowicon", "qwindowtitle", "style", "stylesheet", "session", "display", "name", "title",
    "visual", "qmljsdebugger"};
constexpr const char* kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// The option's name without its dashes, when it is one of Qt's; empty otherwise.
QByteArrayView toolkitOption(QByteArrayView argument, bool& takesValue)
{
    if (!argument.startsWith('-'))
        return {};
    argument = argument.sliced(argument.startsWith("--") ? 2 : 1);
    if (const qsizetype equals = argument.indexOf('='); equals >= 0) {
        argument = argument.first(equals);
        takesValue = false;
        for (const char* name : kToolkitValueOptions)
            if (argument == name)
                return argument;
        return {};
    }
    for (const char* name : kToolkitValueOptions)
        if (argument == name) {
            takesValue = true;
            return argument;
        }
    for (const char* name : kToolkitFlags)
        if (argument == name) {
            takesValue = false;
            return argument;
        }
    return {};
}

} // namespace

QStringList programArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        bool takesValue = false;
        if (!toolkitOption(argv[i], takesValue).isEmpty()) {
            i += takesValue ? 1 : 0;
            continue;
        }
        arguments << paths::decode(argv[i]); // a file name keeps its bytes, UTF-8 or not
    }
    return arguments;
}

QByteArray platformArgument(int argc, char** argv)
{
    QByteArray platform;
    for (int i = 1; i < argc; ++i) {
        bool takesValue = false;
        if (toolkitOption(argv[i], takesValue) == "platform" && takesValue && i + 1 < argc)
            platform = argv[++i];
    }
    return platform;
}

} // namespace arguments
