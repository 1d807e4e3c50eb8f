// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtfsyntax.h"

namespace rtf::syntax
{

bool isSkippedDestination(QByteArrayView word)
{
    static const char* const kWords[] = {
        "stylesheet",
        "info",
        "pict",
        "object",
        "header",
        "headerl",
        "headerr",
        "headerf",
        "footer",
        "footerl",
        "footerr",
        "footerf",
        "footnote",
        "annotation",
        "atnid",
        "atnauthor",
        "xe",
        "tc",
        "txe",
        "rxe",
        "fldinst",
        "listtable",
        "listoverridetable",
        "revtbl",
        "rsidtbl",
        "filetbl",
        "generator",
        "themedata",
        "colorschememapping",
        "datastore",
        "latentstyles",
        "xmlnstbl",
        "mmathPr",
        "pgdsctbl",
        "nonshppict",
        "shp",
        "shpinst",
        "shprslt",
        "objdata",
        "bkmkstart",
        "bkmkend",
        "template",
        "docvar",
        "fchars",
        "lchars",
        "pn",
        "pntext",
        "listtext",
        "falt",
        "panose",
        "fname",
        "userprops",
        "password",
    };
    for (const char* w : kWords)
        if (word == QByteArrayView(w))
            return true;
    return false;
}

} // namespace rtf::syntax
