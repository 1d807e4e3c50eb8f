// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/documents/resultprint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace resultprint
{

namespace
{

QFont arial(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Where the lines go on a page, and how many of them the first and every other page take.
struct Layout {
    QRectF body;
    double lineHeight = 0;
    double headingHeight = 0;
    qsizetype firstPage = 0; // lines below the heading
    qsizetype perPage = 0;

    Layout(QPrinter& printer, const Lines& lines)
    {
        const double margin = 2 / 2.54 * printer.logicalDpiY(); // 2 cm
        body = QRectF(0, 0, printer.width(), printer.height()).adjusted(margin, margin, -margin, -margin);
        lineHeight = QFontMetricsF(arial(11, false), &printer).lineSpacing();
        headingHeight = lines.heading ? QFontMetricsF(arial(13, true), &printer).lineSpacing() : 0;
        perPage = std::max<qsizetype>(1, qsizetype(body.height() / lineHeight));
        firstPage = std::max<qsizetype>(1, qsizetype((body.height() - headingHeight) / lineHeight));
    }
    int pages(qsizetype count) const
    {
        if (count <= firstPage)
            return 1;
        return int(1 + (count - firstPage + perPage - 1) / perPage);
    }
    // The first line of a page (counted from 1).
    qsizetype firstLineOf(int page) const { return page == 1 ? 0 : firstPage + (page - 2) * perPage; }
};

} // namespace

int pageCount(QPrinter& printer, const Lines& lines)
{
    return Layout(printer, lines).pages(lines.count);
}

bool print(QPrinter& printer, const Lines& lines, const std::function<bool(int printed, int pages)>& goOn)
{
    const Layout layout(printer, lines);
    const int pages = layout.pages(lines.count);
    int from = 1, to = pages;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = std::min(pages, printer.toPage() > 0 ? printer.toPage() : pages);
    }
    if (from > to)
        return true; // nothing in the range
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QFont heading = arial(13, true);
    const QFont plain = arial(11, false);
    const int total = copies * (to - from + 1);
    int printed = 0;
    for (int copy = 0; copy < copies; ++copy) {
        for (int page = from; page <= to; ++page) {
            if (!goOn(printed, total)) {
                printer.abort();
                return false;
            }
            if (printed > 0)
                printer.newPage();
            double y = layout.body.top();
            if (page == 1 && lines.heading) {
                painter.setFont(heading);
                painter.drawText(QRectF(layout.body.left(), y, layout.body.width(), layout.headingHeight),
                                 Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, *lines.heading);
                y += layout.headingHeight;
            }
            painter.setFont(plain);
            const qsizetype first = layout.firstLineOf(page);
            const qsizetype last =
                std::min(lines.count, first + (page == 1 ? layout.firstPage : layout.perPage));
            for (qsizetype i = first; i < last; ++i, y += layout.lineHeight)
                painter.drawText(QRectF(layout.body.left(), y, layout.body.width(), layout.lineHeight),
                                 Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs,
                                 lines.line(i));
            // The page's number in the bottom margin, at the right.
            painter.drawText(QRectF(layout.body.left(), layout.body.bottom(), layout.body.width(),
                                    printer.height() - layout.body.bottom()),
                             Qt::AlignRight | Qt::AlignVCenter, QString::number(page));
            ++printed;
        }
    }
    return painter.end();
}

} // namespace resultprint
