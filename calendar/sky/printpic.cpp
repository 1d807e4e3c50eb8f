// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sky/printpic.h"

#include "platform/records.h"

#include <QLabel>
#include <QPainter>
#include <QPrinter>

TfrmPrintPic::TfrmPrintPic(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPrintPic"));
    setFixedSize(biorhythm::kPageWidth, biorhythm::kPageHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    imgMain = new QLabel(this);
    imgMain->setObjectName(QStringLiteral("imgMain"));
    imgMain->setGeometry(0, 16, biorhythm::kWidth, biorhythm::kHeight);
    imgInfo = new QLabel(this);
    imgInfo->setObjectName(QStringLiteral("imgInfo"));
    imgInfo->setGeometry(176, 184, 121, 89);
}

void TfrmPrintPic::setChart(const QImage& chart, const std::array<QColor, biorhythm::kCycleCount>& colours,
                            bool slovak)
{
    m_page = biorhythm::printPage(chart, colours, slovak);
    imgMain->setPixmap(QPixmap::fromImage(m_page.copy(0, 16, biorhythm::kWidth, biorhythm::kHeight)));
    imgInfo->setPixmap(QPixmap::fromImage(m_page.copy(176, 184, 121, 89)));
}

void TfrmPrintPic::printTo(QPrinter* printer) const
{
    const QString file = printer->outputFileName();
    if (file.isEmpty()) {
        paint(printer);
        return;
    }
    // "Print to file": Qt would write straight onto whatever stands at the name.
    records::exportThroughTemporary(file, [&](const QString& temporary) {
        printer->setOutputFileName(temporary);
        paint(printer);
    });
    printer->setOutputFileName(file);
}

void TfrmPrintPic::paint(QPrinter* printer) const
{
    QPainter painter(printer);
    const QRect area = painter.viewport();
    QSize size = m_page.size();
    size.scale(area.size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(area.topLeft(), size), m_page);
}
