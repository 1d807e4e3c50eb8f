// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moon-phase window: the moon of one day, and the new moons, quarters and full moons before and
// after another day.
#include "calendar/settings/calendarcolours.h"

#include <QDialog>
#include <array>
#include <functional>

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class TMoon;

class TfrmFazyMesiaca : public QDialog
{
    Q_OBJECT
public:
    // Both pickers start at `today`.
    TfrmFazyMesiaca(const QDate& today, QWidget* parent = nullptr);

    // Shows the information document by its Slovak and Czech resource names.
    void setDocumentViewer(std::function<void(const QString& slovak, const QString& czech)> viewer)
    {
        m_viewer = std::move(viewer);
    }

    // The texts of the language, the calendar colours, the result lines; then shown modally.
    void open(bool slovak, const tools::MonthColours& colours);
    void applyLanguage(bool slovak);

    QGroupBox* gbAktualna;
    TMoon* moonMain;
    QLabel* lblDna;
    QDateEdit* dtpDna;
    QGroupBox* gbFazy;
    QLabel* lblFazy;
    QDateEdit* dtpFazy;
    QLabel* lblPrevNew;
    QLabel* lblPrevFirst;
    QLabel* lblPrevFull;
    QLabel* lblPrevLast;
    QLabel* lblNextNew;
    QLabel* lblNextFirst;
    QLabel* lblNextFull;
    QLabel* lblNextLast;
    QGroupBox* gbMoznosti;
    QPushButton* btnOK;
    QPushButton* btnInfo;

public slots:
    void dtpDnaChange();
    void dtpFazyChange();
    void btnInfoClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::array<QLabel*, 8> resultLabels() const;
    bool m_slovak = true;
    std::function<void(const QString&, const QString&)> m_viewer;
};
