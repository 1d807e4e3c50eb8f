// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The note editor: the private and the business note of one day, opened from the large view's list.
// "&Uložiť zmeny" accepts, "&Neuložiť zmeny" (and Escape) cancels, "&Vymazať poznámky" empties both
// fields and stays open. The caller stores the texts.
#include "namedays/calendarkinds.h"

#include <QDate>
#include <QDialog>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmSetNote : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSetNote(QWidget* parent = nullptr);

    // Sets the texts of the language, the day and the two notes.
    void prepare(Language language, const QDate& day, const QString& privateNote, const QString& businessNote);
    QString privateText() const;
    QString businessText() const;

    QGroupBox* gbDen;
    QLabel* lblDen;
    QDateEdit* dtpDen;
    QGroupBox* gbSukromna;
    QLineEdit* edtSukromna;
    QGroupBox* gbSluzobna;
    QLineEdit* edtSluzobna;
    QGroupBox* gbMoznosti;
    QPushButton* btnUlozit;
    QPushButton* btnNeulozit;
    QPushButton* btnVymazat;

private slots:
    void btnVymazatClick();
};
