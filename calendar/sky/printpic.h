// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print layout of the biorhythm chart: a white 474 x 310 page with the chart and its legend,
// printed scaled to fit the page.
#include "calendar/sky/biorhythm.h"

#include <QWidget>

class QLabel;
class QPrinter;

class TfrmPrintPic : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmPrintPic(QWidget* parent = nullptr);

    // Copies the chart (framed in white) and draws the legend in the cycles' colours.
    void setChart(const QImage& chart, const std::array<QColor, biorhythm::kCycleCount>& colours,
                  bool slovak);
    const QImage& page() const { return m_page; }
    // One page, the layout scaled to fit it and kept in proportion, at its top left. A printout to a
    // file is saved as an export (records::exportThroughTemporary). Throws IoError.
    void printTo(QPrinter* printer) const;

    QLabel* imgMain;
    QLabel* imgInfo;

private:
    void paint(QPrinter* printer) const;

    QImage m_page;
};
