// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Days as years, weeks and days (TfrmPrepocet) and the Easter holidays of a year (TfrmRok). A field
// whose text is no integer is reported and the dialog stays open.
#include "calendar/calculators/calculators.h"
#include "calendar/dialogs/tooldialog.h"

class QGroupBox;
class QLabel;
class QPushButton;

class TfrmPrepocet : public tools::ResultDialog
{
    Q_OBJECT
public:
    TfrmPrepocet(tools::ResultSink sink, QWidget* parent = nullptr);
    // mnuRozsirenePrepocetClick's texts.
    void prepare(Language language);

    QGroupBox* gbPocet;
    QLabel* lblPocet;
    tools::TypedSpinBox* sePocet;
    QPushButton* btnOK;
    QPushButton* btnStorno;

public slots:
    void btnOKClick();
    void btnStornoClick() { reject(); }

private:
    Language m_language = Language::Slovak;
};

class TfrmRok : public tools::ResultDialog
{
    Q_OBJECT
public:
    // The year field starts at the year of today.
    TfrmRok(const QDate& today, tools::ResultSink sink, QWidget* parent = nullptr);
    // The language of the result (the captions are the same in both).
    void prepare(Language language) { m_language = language; }

    QGroupBox* GroupBox1;
    tools::TypedSpinBox* seRok;
    QPushButton* btnOK;
    QPushButton* btnStorno;

public slots:
    void btnOKClick();
    void btnStornoClick() { reject(); }

private:
    Language m_language = Language::Slovak;
};
